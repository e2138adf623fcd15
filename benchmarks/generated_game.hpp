// A game of nearly the largest size for measurements: a ring of 24 rooms with ten things each, a class
// hierarchy, sixty verbs, two daemons and a status line.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kvz {

/// The bytes of the game file.
std::string generatedGame();

/// Commands that can be played round and round.
constexpr std::array<std::string_view, 6> generatedGameTour{
    "norden", "schau", "nimm die rote lampe", "untersuche das buch", "inventar", "lege lampe ab",
};

} // namespace kvz
