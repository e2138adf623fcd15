#include "dosmachine/screen/text_window.hpp"

#include <algorithm>

namespace kvz {
namespace {

constexpr std::string_view morePrompt = "[...]";
constexpr int morePromptColumn = 75;

/// Without status rows, this many lines are counted before the next one brings the prompt.
constexpr int fullPage = 22;

} // namespace

TextWindow::TextWindow(const World& world, TextScreen& cells)
    : world_(world), cells_(cells), CurrentColour(world.display.NormalColour) {}

int TextWindow::statusRows() const {
    return std::min<int>(world_.reg(Register::StatusLines), screenRows - 1);
}

void TextWindow::layOut() {
    cells_.setWindow(wholeScreen);
    cells_.setColour(world_.display.StatusColour);
    cells_.clear();
    CurrentColour = world_.display.NormalColour;
    clearToBottom();
}

void TextWindow::clearToBottom() {
    clear(screenRows);
}

void TextWindow::clearToTop() {
    clear(statusRows() + 2);
}

void TextWindow::handBack() {
    cells_.setWindow(wholeScreen);
    cells_.setColour(plainColour);
    cells_.clear();
}

void TextWindow::RestoreTextWindow(Position cursor) {
    cells_.pinRows(statusRows());
    cells_.setWindow({.top = statusRows() + 1});
    cells_.setColour(CurrentColour);
    cells_.moveTo({cursor.column, std::min(cursor.row, screenRows) - statusRows()});
}

void TextWindow::setCurrentColour(Colour colour) {
    CurrentColour = colour;
    cells_.setColour(colour);
}

void TextWindow::countLine() {
    if (LinesSincePrompt >= pageLength())
        MorePrompt();
    ++LinesSincePrompt;
}

void TextWindow::MorePrompt() {
    const int row = std::max(screenRows - rowsOutOfSight(), cells_.frame().cursor.row);
    RestoreTextWindow({morePromptColumn - world_.display.RightMargin, row});
    const Position start = cells_.cursor();
    cells_.setColour(world_.display.HighlightColour);
    cells_.write(morePrompt);

    LinesSincePrompt = WaitForContinueKey() == Key::Enter ? 0 : pageLength() - 1;

    cells_.PutCharsAt(start, ' ', morePrompt.size(), CurrentColour);
    RestoreTextWindow({1, row});
}

Key TextWindow::WaitForContinueKey() {
    return cells_.waitFor({Key::Enter, Key::Space});
}

void TextWindow::clear(int cursorRow) {
    RestoreTextWindow({1, cursorRow});
    cells_.FillWindowCells(' ', CurrentColour);
    startPage();
}

/// A page leaves one row to spare, so a terminal of 24 rows needs no shorter one.
int TextWindow::rowsOutOfSight() {
    return std::max(screenRows - 1 - cells_.terminalHeight(), 0);
}

int TextWindow::pageLength() {
    return std::max(fullPage - statusRows() - rowsOutOfSight(), 1);
}

} // namespace kvz
