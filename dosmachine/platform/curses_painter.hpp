// Shows frames through curses.
#pragma once

#include "dosmachine/platform/frame.hpp"

#include <optional>
#include <vector>

namespace kvz {

class CursesPainter {
public:
    /// Curses must be running.
    CursesPainter();

    void paint(const Frame& frame);

    /// Whether the terminal already shows the frame, leaving aside the row in which the player types.
    bool showsAllButCursorRow(const Frame& frame) const;

    /// The next frame is painted whole, as it must be after a resize.
    void startOver();

private:
    std::vector<std::optional<Frame::Row>> painted_; ///< What each line of the terminal shows.
};

} // namespace kvz
