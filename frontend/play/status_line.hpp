// The text of the status line: the story's own words, and what its status mode adds on the right.
#pragma once

#include "engine/story.hpp"

#include <string>

namespace orvel {

/// Runs the story's `StatusLine`, so it needs a placed player.
std::string statusCaption(Story& story, int columns);

} // namespace orvel
