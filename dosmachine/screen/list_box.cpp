/*
 * Keeps a selection and the first visible entry, and repaints the whole box after every change.
 * The highlight shows only while `select` has control. At rest, the selected row looks like the
 * others.
 */
#include "dosmachine/screen/list_box.hpp"

#include <algorithm>
#include <utility>

namespace kvz {
namespace {

constexpr int boxWidth = 12;
constexpr int visibleEntries = 8;

} // namespace

void ListBox::fill(std::vector<DriveEntry> entries) {
    entries_ = std::move(entries);
    selected_ = 0;
    firstVisible_ = 0;
    paint(display_.NormalColour);
}

Key ListBox::select() {
    for (;;) {
        paint(display_.StatusColour);
        cells_.moveTo({corner_.column, corner_.row + selected_ - firstVisible_});

        // The code alone counts, so the letters H, P, K and M work as the arrow keys.
        const Byte code = codeOf(cells_.readKey());
        if (code == codeOf(Key::Up))
            moveSelection(-1);
        if (code == codeOf(Key::Down))
            moveSelection(1);
        // Up and Down are not among these, so after a move the loop repaints and reads on.
        for (const Key leaving : {Key::Tab, Key::Enter, Key::Escape, Key::Left, Key::Right}) {
            if (code == codeOf(leaving)) {
                paint(display_.NormalColour);
                return leaving;
            }
        }
    }
}

void ListBox::moveSelection(int step) {
    // Needs at least one entry, or the upper bound would fall below 0.
    selected_ = std::clamp(selected_ + step, 0, static_cast<int>(entries_.size()) - 1);
    // Scrolls just far enough: selecting index 8 with 0 at the top makes 1 the first visible.
    firstVisible_ = std::clamp(firstVisible_, selected_ - visibleEntries + 1, selected_);
}

void ListBox::paint(Colour selectionColour) {
    for (int line = 0; line < visibleEntries; ++line) {
        const int index = firstVisible_ + line;
        // Rows beyond the last entry become blanks, which clear away a longer list shown before.
        std::string text = index < std::ssize(entries_) ? ' ' + entries_[index].shown : "";
        text.resize(boxWidth, ' ');
        cells_.PutTextAt({corner_.column, corner_.row + line}, text,
                         index == selected_ ? selectionColour : display_.NormalColour);
    }
}

} // namespace kvz
