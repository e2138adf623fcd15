// The rows at the top of the screen, with a field at the left, in the centre and at the right.
#pragma once

#include "dosmachine/text/formatter.hpp"

#include <string_view>

namespace kvz {

inline constexpr std::string_view machineTitle = "K.V.Z. - Kavazett";

/// What a field shows.
enum class StatusField : Byte {
    Empty = 0,
    Location = 1,
    Turns = 2,
    Score = 3,
    ScoreAndTurns = 4,
    Clock = 5,
    Exits = 6,
    Message = 7, ///< that of message slot 1
};

/// Redraws the status rows and returns the cursor to the start of its row.
void DrawStatusLine(const World& world, Screen& screen, Formatter& formatter);

} // namespace kvz
