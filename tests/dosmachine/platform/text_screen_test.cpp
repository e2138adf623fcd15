/*
 * Writes into a grid of character cells through a window, and works out which rows a terminal of
 * less height shows. Window edges count from 1 on the screen, cursor positions from 1 inside the
 * window.
 */
#include "dosmachine/platform/text_screen.hpp"

#include "tests/support/kvz/scripted_terminal.hpp"

#include <gmock/gmock.h>

namespace kvz {
namespace {

using testing::ElementsAre;

class Cells : public testing::Test {
protected:
    ScriptedTerminal terminal;
    TextScreen cells{terminal};
};

TEST_F(Cells, TextWrapsAndScrollsInsideItsWindow) {
    cells.write("........\x01"); // Control codes are characters like any other.
    cells.setWindow({3, 1, 5, 2});
    cells.setColour(0x1F);
    // The window is three columns by two rows. "g" needs a third row, so "abc" scrolls out.
    cells.write("abcdefg");
    EXPECT_EQ(cells.visibleText(), "..def...☺\n  g\n");
    EXPECT_EQ(cells.cursor(), (Position{2, 2}));
    // Columns count from 0 here: index 4 is the window's last column, 5 lies outside.
    EXPECT_EQ(cells.frame().row(2)[4].colour, 0x1F);
    EXPECT_EQ(cells.frame().row(2)[5].colour, plainColour);
}

TEST_F(Cells, NothingIsPutOutsideTheWindow) {
    cells.setWindow({2, 1, 5, 2});
    cells.FillWindowCells('.', plainColour);
    cells.PutTextAt({3, 1}, "abcd", plainColour);
    cells.PutCharsAt({2, 2}, '#', 9, plainColour);
    // These lie just beyond each edge of the window, and moving there leaves the cursor alone.
    for (const Position outside : {Position{0, 1}, {5, 1}, {1, 0}, {1, 3}}) {
        cells.PutTextAt(outside, "x", plainColour);
        cells.moveTo(outside);
    }
    EXPECT_EQ(cells.visibleText(), " ..ab\n .###\n");
    EXPECT_EQ(cells.cursor(), (Position{1, 1}));

    cells.setWindow({70, 20, 300, 300});
    // Cut to columns 70 to 80 and rows 20 to 25, two bytes a cell.
    EXPECT_EQ(cells.WindowCellBytes(), 11U * 6 * 2);
}

TEST_F(Cells, ALowTerminalKeepsThePinnedRowsAndTheCursor) {
    cells.pinRows(1);
    cells.moveTo({1, 25});
    cells.write(">");
    EXPECT_THAT(cells.frame().rowsShownIn(4), ElementsAre(1, 23, 24, 25));
    EXPECT_THAT(cells.frame().rowsShownIn(1), ElementsAre(25));
    // Only row 2 has to give way.
    EXPECT_EQ(cells.frame().rowsShownIn(24)[1], 3);
    EXPECT_EQ(cells.frame().rowsShownIn(60).size(), 25U);

    cells.setWindow({30, 5, 50, 7});
    cells.moveTo({1, 3});
    EXPECT_THAT(cells.frame().rowsShownIn(4), ElementsAre(1, 5, 6, 7)) << "a pop-up is seen whole";

    cells.setWindow(wholeScreen);
    cells.clear();
    cells.moveTo({1, 3});
    EXPECT_THAT(cells.frame().rowsShownIn(4), ElementsAre(1, 2, 3, 4)) << "text at the top is not hidden";
}

} // namespace
} // namespace kvz
