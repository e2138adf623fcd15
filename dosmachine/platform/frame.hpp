// The picture that the machine wants shown: 80 by 25 cells and a cursor. Columns and rows count from 1.
#pragma once

#include "dosmachine/platform/counted_text.hpp"

#include <array>
#include <string>
#include <vector>

namespace kvz {

constexpr int screenColumns = 80;
constexpr int screenRows = 25;

/// A text-mode attribute: the foreground in the low four bits, the background in the high four.
using Colour = Byte;

/// Grey on black.
constexpr Colour plainColour = 0x07;

struct Cell {
    char character = ' ';
    Colour colour = plainColour;

    bool operator==(const Cell&) const = default;
};

struct Position {
    int column = 1;
    int row = 1;

    bool operator==(const Position&) const = default;
};

/// A rectangle of cells, edges included.
struct Window {
    int left = 1;
    int top = 1;
    int right = screenColumns;
    int bottom = screenRows;

    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
};

constexpr Window wholeScreen;

struct Frame {
    using Row = std::array<Cell, screenColumns>;

    std::array<Row, screenRows> rows;
    Position cursor;
    Window window;      ///< Where text is being written.
    int pinnedRows = 0; ///< The rows at the top that never scroll.

    Row& row(int number) { return rows.at(number - 1); }
    const Row& row(int number) const { return rows.at(number - 1); }

    /// A row as UTF-8, without the blanks at its end.
    std::string rowText(int number) const;

    /// The rows from the first to the last that holds text, as lines of UTF-8.
    std::string text() const;

    /// Which row a terminal of this height shows in each of its lines. Where not all fit, the oldest
    /// rows under the pinned ones give way.
    std::vector<int> rowsShownIn(int height) const;
};

} // namespace kvz
