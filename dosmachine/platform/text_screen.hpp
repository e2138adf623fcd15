// The text screen: a window on the cells in which text is written at a cursor and scrolls, and the keyboard.
// Positions count from 1 and are relative to the window.
#pragma once

#include "dosmachine/platform/frame.hpp"
#include "dosmachine/platform/keys.hpp"
#include "dosmachine/platform/terminal.hpp"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kvz {

class TextScreen {
public:
    explicit TextScreen(Terminal& terminal) : terminal_(terminal) {}

    const Frame& frame() const { return frame_; }

    /// What stands on the screen, as lines of UTF-8.
    std::string visibleText() const { return frame_.text(); }

    const Window& window() const { return frame_.window; }

    /// Puts the cursor at the window's top left. What lies outside the screen is cut off.
    void setWindow(Window window);

    /// Keeps rows at the top in sight on a terminal that is too low for the whole screen.
    void pinRows(int count) { frame_.pinnedRows = count; }

    Position cursor() const;

    /// A position outside the window is ignored.
    void moveTo(Position position);

    Colour colour() const { return colour_; }
    void setColour(Colour colour) { colour_ = colour; }

    /// Fills the window with the current colour and puts the cursor at its top left.
    void clear();

    /// Every byte is a character. The cursor moves to the next row by itself after the last column.
    void write(std::string_view text);
    void write(char character);

    /// Writes a text and ends the row, which scrolls the window when it is the last.
    void writeLine(std::string_view text = {});

    // Direct access to the window's cells, which moves no cursor and scrolls nothing.

    std::size_t WindowCellBytes() const;
    std::vector<Cell> SaveWindowCells() const;

    /// The window must be the one that the cells were saved from.
    void RestoreWindowCells(const std::vector<Cell>& cells);

    /// A start outside the window writes nothing, and a run ends at the right edge.
    void PutTextAt(Position start, std::string_view text, Colour colour);
    void PutCharsAt(Position start, char character, int count, Colour colour);
    void FillWindowCells(char character, Colour colour);

    // The keyboard. Each of these may throw `InputEnded`.

    Key readKey() { return terminal_.readKey(frame_); }

    /// Reads keys until one of these is pressed.
    Key waitFor(std::initializer_list<Key> keys);

    /// See `Terminal::checkInterrupt`.
    void checkInterrupt() { terminal_.checkInterrupt(); }

    int terminalHeight() { return terminal_.height(); }

private:
    bool inWindow(Position position) const;

    /// The cells from a position to the window's right edge, at most `count`; none outside the window.
    std::span<Cell> ClipCellRun(Position start, std::size_t count = screenColumns);

    Terminal& terminal_;
    Frame frame_;
    Colour colour_ = plainColour;
};

} // namespace kvz
