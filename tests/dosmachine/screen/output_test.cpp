/*
 * Sends text through the wrapping output and checks the resulting rows, colours, pauses and
 * transcript bytes. Text collects in a line buffer until it wraps, is flushed or is ended, so the
 * tests end or flush a line before they look at the screen. Colour bytes travel in that buffer but
 * take no column. The pause after a page depends on how many rows were used since the last key.
 */
#include "tests/support/kvz/screen_fixture.hpp"
#include "tests/support/scratch_folder.hpp"

#include <algorithm>
#include <set>

namespace kvz {
namespace {

using testing::ElementsAre;

std::string xs(std::size_t count) {
    return std::string(count, 'x');
}

class Writing : public ScreenFixture {
protected:
    // Converts to the DOS character set first, since wrapping counts one byte as one column.
    void writeLine(std::string_view utf8) {
        screen->output.WriteWrapped(toDos(utf8));
        screen->output.EndLine();
    }

    void writeNumberedLines(int count) {
        for (int number = 1; number <= count; ++number)
            writeLine(std::to_string(number));
    }

    ScratchFolder folder;
};

TEST_F(Writing, BreaksAtTheLastBlankOrHyphenBeforeTheLastColumn) {
    // A blank is dropped at the break, while a hyphen stays at the end of its row. In the third
    // case the blank after "abcdefgh" falls in column 80, too late to count, so the break goes
    // back to column 71. The fourth fills exactly 80 columns and stays whole. Byte 4 shows as a
    // blank but allows no break. Without a break point the text is cut every 80 characters.
    const std::vector<std::pair<std::string, std::string>> cases{
        {xs(78) + " ab", xs(78) + "\nab\n"},
        {xs(70) + " ab-cdefghijk", xs(70) + " ab-\ncdefghijk\n"},
        {xs(70) + " abcdefgh ij", xs(70) + "\nabcdefgh ij\n"},
        {xs(70) + " abcdefghi", xs(70) + " abcdefghi\n"},
        {xs(70) + " a\4bcdefghij", xs(70) + "\na bcdefghij\n"},
        {xs(170), xs(80) + '\n' + xs(80) + '\n' + xs(10) + '\n'},
    };
    for (const auto& [text, lines] : cases) {
        start();
        writeLine(text);
        // Shows that ending a line which filled its row adds no empty row.
        writeLine("next");
        EXPECT_EQ(cells.visibleText(), lines + "next\n") << text;
    }
}

TEST_F(Writing, KeepsWithinMarginsAndIndentsUntilTheParagraphEnds) {
    // The margins leave 80 - 2 - 58 = 20 columns. The right indent cuts the first row to 14, and
    // the hanging indent cuts later rows to 11, which is why the long word splits after
    // "Donaudampfs". Ending the paragraph clears both indents.
    start(2, 58);
    screen->output.setHangingIndent(3);
    screen->output.setRightIndent(6);
    screen->output.WriteWrapped("eins zwei drei Donaudampfschiff");
    screen->output.EndParagraph();
    writeLine("eins zwei drei vier fünf");
    EXPECT_EQ(cells.visibleText(), "  eins zwei\n"
                                   "     drei\n"
                                   "     Donaudampfs\n"
                                   "     chiff\n"
                                   "  eins zwei drei\n"
                                   "  vier fünf\n");
}

TEST_F(Writing, LosesNoCharacterWhenIndentsLeaveLittleOrNoWidth) {
    // Of the 20 columns between the margins, these indents leave one, none or fewer than none.
    // Wrapping must still move forward and print 25 + 3 = 28 letters.
    for (const auto& [hanging, right] : {std::pair{19, 0}, {20, 0}, {10, 10}, {0, 191}, {191, 0}}) {
        start(30, 30);
        screen->output.setHangingIndent(hanging);
        screen->output.setRightIndent(right);
        writeLine(xs(25) + " xx-x");
        EXPECT_EQ(std::ranges::count(cells.visibleText(), 'x'), 28) << hanging << ", " << right;
    }
}

TEST_F(Writing, ColoursTakeNoRoomAndLastAcrossABreak) {
    start();
    // The second "hell" wraps after 72 + 1 + 4 visible columns. The highlight set before the break
    // must still colour it on the new row, up to the full stop.
    screen->output.WriteWrapped(xs(72) + ' ');
    screen->output.appendToLine(ColourByte::Highlight);
    screen->output.WriteWrapped("hell hell");
    screen->output.appendToLine(ColourByte::Normal);
    writeLine(".");
    EXPECT_EQ(cells.visibleText(), xs(72) + " hell\nhell.\n");
    EXPECT_THAT((std::array{colourAt(72, 23), colourAt(74, 23), colourAt(4, 24), colourAt(5, 24)}),
                ElementsAre(normal, highlight, highlight, normal));
}

TEST_F(Writing, EndsALineThatAColourByteWasWrappedInto) {
    start();
    screen->output.WriteWrapped(xs(70) + " a");
    screen->output.appendToLine(ColourByte::Highlight);
    // The wrapped row holds "a", a colour byte and 78 letters: 80 bytes but only 79 columns. It
    // must not pass for a full row, or "next" would join it.
    writeLine(xs(78));
    writeLine("next");
    EXPECT_EQ(cells.visibleText(), xs(70) + "\na" + xs(78) + "\nnext\n");
}

TEST_F(Writing, AParagraphEndsOnceAndItsIndentStaysOutOfTheTranscript) {
    game.set(Register::DisplayBits, toByte(DisplayBit::BlankLine) | toByte(DisplayBit::ParagraphIndent));
    start(1);
    screen->transcript.create(folder / "t");
    screen->output.WriteWrapped("eins");
    screen->output.EndParagraph();
    // The second call finds the paragraph already ended and adds no further blank line.
    screen->output.EndParagraph();
    // The indent waiting for the next paragraph does not count as held text.
    EXPECT_FALSE(screen->output.holdsText());
    screen->output.WriteWrapped("zwei? ");
    // A flush shows the text without leaving the row, so "ja" follows it on the screen, but the
    // transcript starts a new line there.
    screen->output.FlushPartialLine();
    writeLine("ja");
    EXPECT_EQ(cells.visibleText(), " eins\n\n     zwei? ja\n");
    EXPECT_EQ(folder.read("t"), " eins\r\n\r\n zwei? \r\nja\r\n");
}

TEST_F(Writing, TheParagraphIndentIsNoPartOfTheWidth) {
    game.set(Register::DisplayBits, DisplayBit::ParagraphIndent);
    // Wrapping measures the text without the four columns of indent. 76 letters therefore fill the
    // row to its edge, and ending the line leaves an empty row; 78 and 80 letters spill two and
    // four into the next row.
    for (const auto& [length, overrun] : {std::pair<int, std::string>{76, ""}, {78, "xx"}, {80, "xxxx"}}) {
        start();
        screen->output.EndParagraph();
        writeLine(xs(length));
        writeLine("next");
        EXPECT_EQ(cells.visibleText(), "    " + xs(76) + '\n' + overrun + "\nnext\n") << length;
    }
}

TEST_F(Writing, LinesThatRunOverShortenAPageOnlyWhenItWouldNotFit) {
    // Rows 2 to 24 give 23 rows. One overrun uses two of them and leaves 21 for numbers, so the
    // usual 22 lines still fit. Three overruns use six and leave 17, so the pause has to come
    // earlier.
    for (const auto& [overruns, lastLine] : {std::pair{1, "21"}, {3, "17"}}) {
        start();
        for (int i = 0; i < overruns; ++i) {
            cells.write("    ");
            writeLine(xs(78));
        }
        terminal.press(Key::Enter);
        const Frame page = lastWaitOf([&] { writeNumberedLines(25); });
        EXPECT_EQ(page.rowText(2), "    " + xs(76));
        EXPECT_EQ(page.rowText(24), lastLine);
    }
}

TEST_F(Writing, PausesAfterAPageAndGoesOnByPageOrByLine) {
    start(0, 3);
    std::vector<std::string> lastLines;
    terminal.onWait = [&](const Frame&) {
        EXPECT_EQ(row(25), std::string(71, ' ') + "[...]");
        EXPECT_EQ(colourAt(72, 25), highlight);
        lastLines.push_back(row(24));
    };
    // Enter goes on by a page of 21 lines, from 22 to 43. The x is ignored and waits again at 43,
    // the blank lets one line through to 44, and the last Enter runs to the end.
    terminal.type("\nx \n");
    writeNumberedLines(50);
    EXPECT_THAT(lastLines, ElementsAre("22", "43", "43", "44"));
    EXPECT_THAT(cells.visibleText(), testing::Not(testing::HasSubstr("[")));
}

TEST_F(Writing, NoLineScrollsByUnseenOnALowTerminal) {
    for (const int height : {24, 20, 6}) {
        for (const bool fromTop : {false, true}) {
            game.set(Register::StatusLines, 2);
            terminal.rows = height;
            start();
            if (fromTop)
                screen->window.clearToTop();
            std::set<std::string> seen;
            // Gathers the rows that are visible at each wait, then supplies the Enter that lets
            // the output continue.
            terminal.onWait = [&](const Frame& frame) {
                for (const int number : frame.rowsShownIn(height))
                    seen.insert(row(number));
                terminal.press(Key::Enter);
            };
            writeNumberedLines(70);
            // Forces one more wait, because the last lines end without a pause and would not be
            // gathered.
            cells.readKey();
            for (int number = 1; number <= 70; ++number)
                EXPECT_TRUE(seen.contains(std::to_string(number))) << number << " at height " << height;
        }
    }
}

TEST_F(Writing, TheTranscriptIsInTheWindowsCharacterSetUnlessToldOtherwise) {
    start();
    screen->transcript.create(folder / "t");
    screen->output.appendToLine(ColourByte::Highlight);
    // Characters that Windows lacks are replaced by similar ones, such as # for ▒ and | for ║, and
    // the colour byte is left out.
    writeLine("äßÄé\4▒╔═║ı´‗■ƒ\u00AD\u00A0");
    world->display.TranscriptConvert = false;
    screen->transcript.close();
    writeLine("not written");
    // Appending puts a line of four hyphens before the new text. With conversion off, ä is written
    // as its DOS byte 0x84.
    screen->transcript.append(folder / "t");
    writeLine("ä");
    EXPECT_EQ(folder.read("t"), "\xE4\xDF\xC4\xE9 #*-|i`_\x95\x83- \r\n----\r\n\x84\r\n");
}

TEST_F(Writing, ATranscriptThatFailsIsReportedAndClosed) {
    const std::string report = "Fehler beim Erstellen des Manuskripts. Manuskript geschlossen.\n\n";
    start();
    EXPECT_FALSE(screen->transcript.create(folder / "missing/t"));
    // On Linux this device can be opened but refuses every write. Appending fails at once, whereas
    // creating succeeds and the failure shows only with the first line. That line still reaches
    // the screen before the report, and the next one brings no second report.
    EXPECT_FALSE(screen->transcript.append("/dev/full"));
    EXPECT_TRUE(screen->transcript.create("/dev/full"));
    writeLine("eins");
    writeLine("zwei");
    EXPECT_FALSE(screen->transcript.TranscriptOpen());
    EXPECT_EQ(cells.visibleText(), report + report + "eins\n" + report + "zwei\n");
}

} // namespace
} // namespace kvz
