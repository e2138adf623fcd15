// A window over the story that leaves no trace.
#pragma once

#include "dosmachine/screen/text_window.hpp"

#include <vector>

namespace kvz {

/// While it exists, its area is the screen's window, which it starts by clearing in its colour.
class PopUp {
public:
    PopUp(TextScreen& cells, TextWindow& story, Window area, Colour colour)
        : cells_(cells), story_(story), cursor_(cells.frame().cursor) {
        cells_.setWindow(area);
        covered_ = cells_.SaveWindowCells();
        cells_.setColour(colour);
        cells_.clear();
    }

    ~PopUp() {
        cells_.RestoreWindowCells(covered_);
        story_.RestoreTextWindow(cursor_);
    }

    PopUp(const PopUp&) = delete;
    PopUp& operator=(const PopUp&) = delete;

private:
    TextScreen& cells_;
    TextWindow& story_;
    Position cursor_;
    std::vector<Cell> covered_;
};

} // namespace kvz
