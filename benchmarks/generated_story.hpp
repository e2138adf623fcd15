// A story of any size for measurements: a ring of rooms with ten things each, a class hierarchy, sixty verbs,
// two daemons and a status line.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace orvel {

/// The source, in UTF-8.
std::string generatedStory(int objectCount);

/// Commands that can be played round and round.
constexpr std::array<std::string_view, 6> generatedStoryTour{
    "norden", "schau", "nimm die rote lampe", "untersuche das buch", "inventar", "lege lampe ab",
};

} // namespace orvel
