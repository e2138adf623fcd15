// Questions that the player answers with a single key. The answer is shown and ends the paragraph.
#pragma once

#include "dosmachine/text/formatter.hpp"

#include <string_view>

namespace kvz {

/// True for J; N and Esc say no.
bool AskYesNo(const World& world, Screen& screen, Formatter& formatter);

/// The place of the key among the letters, counted from 1 and whatever its case; 0 for Esc.
int AskKeyChoice(const World& world, Screen& screen, Formatter& formatter, std::string_view letters);

} // namespace kvz
