// Cuts an input line into the normalised words on which the parser works.
#pragma once

#include "dosmachine/world/world.hpp"

#include <string>

namespace kvz {

/// Whether the character ends a word. All of these but the blank are words themselves.
bool isSeparator(char character);

/// Fills `world.words` and applies the game's substitution rules. What stands between double quotes is
/// appended to the command's `QuoteText`.
void Tokenize(World& world, std::string line);

} // namespace kvz
