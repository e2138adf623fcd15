#include "dosmachine/platform/curses_painter.hpp"

#include "dosmachine/platform/code_page.hpp"

#include <curses.h>

#include <algorithm>
#include <array>

namespace kvz {
namespace {

struct Style {
    attr_t attributes = A_NORMAL;
    short pair = 0;
};

Style styleOf(Colour colour) {
    constexpr std::array hues{COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                              COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
    constexpr int bright = 8;
    const int foreground = colour % 16;
    const int background = colour / 16;
    const attr_t bold = foreground >= bright ? A_BOLD : A_NORMAL;
    if (!has_colors())
        return {bold | (background % bright == 0 ? A_NORMAL : A_REVERSE)};

    const bool hasBrightHues = COLORS >= 2 * bright;
    const auto shade = [&](int hue) { return hues.at(hue % bright) + (hasBrightHues ? hue & bright : 0); };
    const int pair = std::max(alloc_pair(shade(foreground), shade(background)), 0);
    return {hasBrightHues ? A_NORMAL : bold, static_cast<short>(pair)};
}

void paintRow(int line, const Frame::Row& row) {
    std::array<cchar_t, screenColumns> cells{};
    Style style;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0 && row[i] == row[i - 1]) {
            cells[i] = cells[i - 1];
            continue;
        }
        if (i == 0 || row[i].colour != row[i - 1].colour)
            style = styleOf(row[i].colour);
        const std::array<wchar_t, 2> glyph{static_cast<wchar_t>(glyphOf(row[i].character))};
        setcchar(&cells[i], glyph.data(), style.attributes, style.pair, nullptr);
    }
    mvadd_wchnstr(line, 0, cells.data(), std::min(screenColumns, COLS));
}

} // namespace

CursesPainter::CursesPainter() {
    start_color();
    use_default_colors();
    idlok(stdscr, true);
    typeahead(-1);
    // Until it has been suspended once, ncurses sends a picture in many small pieces.
    endwin();
    wrefresh(stdscr);
}

void CursesPainter::paint(const Frame& frame) {
    const std::vector<int> shown = frame.rowsShownIn(LINES);
    painted_.resize(shown.size());
    int cursorLine = 0;
    for (int line = 0; line < std::ssize(shown); ++line) {
        const Frame::Row& row = frame.row(shown[line]);
        if (painted_[line] != row) {
            paintRow(line, row);
            painted_[line] = row;
        }
        if (shown[line] == frame.cursor.row)
            cursorLine = line;
    }
    wmove(stdscr, cursorLine, std::min(frame.cursor.column, COLS) - 1);
    wrefresh(stdscr);
}

bool CursesPainter::showsAllButCursorRow(const Frame& frame) const {
    return std::ranges::equal(frame.rowsShownIn(LINES), painted_, [&](int number, const auto& painted) {
        return number == frame.cursor.row || painted == frame.row(number);
    });
}

void CursesPainter::startOver() {
    painted_.clear();
    wclear(stdscr);
}

} // namespace kvz
