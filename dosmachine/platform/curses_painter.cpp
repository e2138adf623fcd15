#include "dosmachine/platform/curses_painter.hpp"

#include "dosmachine/platform/code_page.hpp"

#include <curses.h>

#include <algorithm>
#include <array>
#include <span>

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

/// Columns count from 0 here, as they do for curses.
void paintCells(int line, int column, std::span<const Cell> run) {
    std::array<cchar_t, screenColumns> cells{};
    Style style;
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (i > 0 && run[i] == run[i - 1]) {
            cells[i] = cells[i - 1];
            continue;
        }
        if (i == 0 || run[i].colour != run[i - 1].colour)
            style = styleOf(run[i].colour);
        const std::array<wchar_t, 2> glyph{static_cast<wchar_t>(glyphOf(run[i].character))};
        setcchar(&cells[i], glyph.data(), style.attributes, style.pair, nullptr);
    }
    mvadd_wchnstr(line, column, cells.data(), static_cast<int>(run.size()));
}

/// Paints from the first cell that differs to the last. There must be one.
void paintChanges(int line, const Frame::Row& before, const Frame::Row& row) {
    const auto sameInFront = std::ranges::mismatch(row, before).in1 - row.begin();
    const auto sameBehind = std::mismatch(row.rbegin(), row.rend(), before.rbegin()).first - row.rbegin();
    paintCells(line, static_cast<int>(sameInFront), {row.begin() + sameInFront, row.end() - sameBehind});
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
        std::optional<Frame::Row>& painted = painted_[line];
        if (!painted)
            paintCells(line, 0, row);
        else if (*painted != row)
            paintChanges(line, *painted, row);
        painted = row;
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
