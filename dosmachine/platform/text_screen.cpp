/*
 * Writes into a frame of cells in memory, which goes to the terminal with each request for a key.
 * The frame keeps window and cursor in screen coordinates, while callers give positions relative
 * to the window, so the methods convert between the two. `write` and `writeLine` move the cursor
 * and scroll; the painting methods go through `ClipCellRun`, which keeps them inside the window.
 */
#include "dosmachine/platform/text_screen.hpp"

#include <algorithm>

namespace kvz {

void TextScreen::setWindow(Window window) {
    window.left = std::clamp(window.left, 1, screenColumns);
    window.top = std::clamp(window.top, 1, screenRows);
    // Left and top are settled first because they are the lower bounds here. A window from column
    // 10 to column 5 becomes 10 to 10, so it has at least one cell.
    window.right = std::clamp(window.right, window.left, screenColumns);
    window.bottom = std::clamp(window.bottom, window.top, screenRows);
    frame_.window = window;
    moveTo({1, 1});
}

Position TextScreen::cursor() const {
    return {frame_.cursor.column - window().left + 1, frame_.cursor.row - window().top + 1};
}

void TextScreen::moveTo(Position position) {
    if (inWindow(position))
        frame_.cursor = {window().left + position.column - 1, window().top + position.row - 1};
}

void TextScreen::clear() {
    FillWindowCells(' ', colour_);
    moveTo({1, 1});
}

void TextScreen::write(std::string_view text) {
    for (const char character : text)
        write(character);
}

void TextScreen::write(char character) {
    frame_.row(frame_.cursor.row).at(frame_.cursor.column - 1) = {character, colour_};
    // The row ends as soon as its last column is filled, so a character in the bottom right cell
    // scrolls the window at once.
    if (frame_.cursor.column < window().right)
        ++frame_.cursor.column;
    else
        writeLine();
}

void TextScreen::writeLine(std::string_view text) {
    // The call from `write(char)` passes an empty text, which ends the recursion here.
    write(text);
    frame_.cursor.column = window().left;
    if (frame_.cursor.row < window().bottom) {
        ++frame_.cursor.row;
        return;
    }
    // Goes from top to bottom, so that each row is copied up before it is overwritten itself. The
    // cursor stays in the last row.
    for (int row = 1; row < window().height(); ++row)
        std::ranges::copy(ClipCellRun({1, row + 1}), ClipCellRun({1, row}).begin());
    PutCharsAt({1, window().height()}, ' ', window().width(), colour_);
}

std::size_t TextScreen::WindowCellBytes() const {
    return sizeof(Cell) * window().width() * window().height();
}

std::vector<Cell> TextScreen::SaveWindowCells() const {
    std::vector<Cell> cells;
    cells.reserve(WindowCellBytes() / sizeof(Cell));
    for (int row = window().top; row <= window().bottom; ++row) {
        const auto run = std::span(frame_.row(row)).subspan(window().left - 1, window().width());
        cells.insert(cells.end(), run.begin(), run.end());
    }
    return cells;
}

void TextScreen::RestoreWindowCells(const std::vector<Cell>& cells) {
    std::size_t next = 0;
    for (int row = 1; row <= window().height(); ++row) {
        // `at` throws when fewer cells were saved than the window now holds.
        for (Cell& cell : ClipCellRun({1, row}))
            cell = cells.at(next++);
    }
}

void TextScreen::PutTextAt(Position start, std::string_view text, Colour colour) {
    const std::span<Cell> run = ClipCellRun(start, text.size());
    // The run is never longer than the text, so the index is valid for both.
    for (std::size_t i = 0; i < run.size(); ++i)
        run[i] = {text[i], colour};
}

void TextScreen::PutCharsAt(Position start, char character, int count, Colour colour) {
    // A negative count would turn into a huge unsigned one.
    std::ranges::fill(ClipCellRun(start, std::max(count, 0)), Cell{character, colour});
}

void TextScreen::FillWindowCells(char character, Colour colour) {
    for (int row = 1; row <= window().height(); ++row)
        PutCharsAt({1, row}, character, window().width(), colour);
}

Key TextScreen::waitFor(std::initializer_list<Key> keys) {
    for (;;) {
        const Key key = readKey();
        if (std::ranges::find(keys, key) != keys.end())
            return key;
    }
}

bool TextScreen::inWindow(Position position) const {
    return position.column >= 1 && position.column <= window().width() && position.row >= 1 &&
           position.row <= window().height();
}

std::span<Cell> TextScreen::ClipCellRun(Position start, std::size_t count) {
    if (!inWindow(start))
        return {};
    // In a window 30 columns wide, a start in column 28 leaves room for 3 cells.
    const std::size_t room = window().width() - start.column + 1;
    return std::span(frame_.row(window().top + start.row - 1))
        .subspan(window().left + start.column - 2, std::min(count, room));
}

} // namespace kvz
