// A scrolling list of the file dialog.
#pragma once

#include "dosmachine/platform/text_screen.hpp"
#include "dosmachine/screen/drive.hpp"
#include "dosmachine/world/world.hpp"

#include <vector>

namespace kvz {

class ListBox {
public:
    ListBox(TextScreen& cells, const Display& display, Position corner)
        : cells_(cells), display_(display), corner_(corner) {}

    /// Shows new entries, of which the first is selected.
    void fill(std::vector<DriveEntry> entries);

    bool empty() const { return entries_.empty(); }
    const DriveEntry& selected() const { return entries_.at(selected_); }

    /// Lets the player move the selection in a list that is not empty. Returns the key that left the list:
    /// Tab, Enter, Esc, Left or Right.
    Key select();

private:
    void moveSelection(int step);
    void paint(Colour selectionColour);

    TextScreen& cells_;
    const Display& display_;
    Position corner_;
    std::vector<DriveEntry> entries_;
    int selected_ = 0;
    int firstVisible_ = 0;
};

} // namespace kvz
