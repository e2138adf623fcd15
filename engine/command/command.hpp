// Plays one sentence: matches it, lets the story act on it, and lets a turn pass.
#pragma once

#include "engine/runtime.hpp"

#include <string_view>

namespace orvel {

/// Wherever the sentence names the first object of `repeat`, the second is meant.
void runCommand(Runtime& runtime, std::string_view sentence, RepeatRequest repeat);

} // namespace orvel
