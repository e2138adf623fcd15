/*
 * Keeps the story's window under the status rows and pauses before unread text is lost. Two counts
 * drive this: LinesSincePrompt measures the page in ended lines, and unreadRows_ measures the rows
 * written since the last pause or clearing against the height in sight. A caller announces rows
 * with makeRoom, writes them, then calls countLine. Cursor rows are handed around as screen rows,
 * and RestoreTextWindow turns them into window rows.
 */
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
    // The whole screen is cleared in the status colour first, so the status rows keep it when the
    // window below is cleared again.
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
    // With 3 status rows, screen row 5 becomes window row 2.
    cells_.moveTo({cursor.column, std::min(cursor.row, screenRows) - statusRows()});
}

void TextWindow::setCurrentColour(Colour colour) {
    CurrentColour = colour;
    cells_.setColour(colour);
}

void TextWindow::startPage() {
    LinesSincePrompt = 0;
    unreadRows_ = 0;
}

void TextWindow::makeRoom(int rows) {
    // One row in sight is the prompt's.
    if (unreadRows_ > 0 && statusRows() + unreadRows_ + rows >= lastRowInSight()) {
        // The prompt leaves the cursor in column 1, but the coming line goes on from where it
        // stood.
        const int column = cells_.cursor().column;
        MorePrompt();
        // Matches the count that countLine adds after its own prompt, so that the space bar lets
        // one line through here too.
        ++LinesSincePrompt;
        cells_.moveTo({column, cells_.cursor().row});
    }
    unreadRows_ += rows;
}

void TextWindow::addLines(int count) {
    LinesSincePrompt += count;
    unreadRows_ += count;
}

void TextWindow::countLine() {
    if (LinesSincePrompt >= pageLength())
        MorePrompt();
    ++LinesSincePrompt;
}

void TextWindow::MorePrompt() {
    const int row = std::max(std::min(lastRowInSight() + 1, screenRows), cells_.frame().cursor.row);
    RestoreTextWindow({morePromptColumn - world_.display.RightMargin, row});
    const Position start = cells_.cursor();
    cells_.setColour(world_.display.HighlightColour);
    cells_.write(morePrompt);

    // Without status rows a page is 22 lines: the space bar sets 21, the caller's increment makes
    // 22, and the next countLine prompts again.
    LinesSincePrompt = WaitForContinueKey() == Key::Enter ? 0 : pageLength() - 1;

    cells_.PutCharsAt(start, ' ', morePrompt.size(), CurrentColour);
    RestoreTextWindow({1, row});
}

Key TextWindow::WaitForContinueKey() {
    unreadRows_ = 0;
    return cells_.waitFor({Key::Enter, Key::Space});
}

void TextWindow::clear(int cursorRow) {
    RestoreTextWindow({1, cursorRow});
    cells_.FillWindowCells(' ', CurrentColour);
    startPage();
}

int TextWindow::lastRowInSight() {
    return std::min(cells_.terminalHeight(), screenRows);
}

int TextWindow::pageLength() const {
    return std::max(fullPage - statusRows(), 1);
}

} // namespace kvz
