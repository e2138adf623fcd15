/*
 * Queues keys in a simulated terminal, lets the line editor read one command from them, and
 * compares the returned text with the rows on the screen. Keys must be queued before the read,
 * because the read consumes them at once. A line being edited stands in row 25 and moves up to row
 * 24 once it is entered.
 */
#include "tests/support/kvz/screen_fixture.hpp"
#include "tests/support/scratch_folder.hpp"

namespace kvz {
namespace {

class Editing : public ScreenFixture {
protected:
    std::string read() { return toUtf8(screen->editor.ReadCommandLine()); }

    std::string enter(std::string_view text) {
        terminal.type(text);
        terminal.press(Key::Enter);
        return read();
    }
};

TEST_F(Editing, CursorKeysStayInsideTheLine) {
    start();
    // The leading Enter on an empty line is ignored, and so are the three characters after the r.
    // Left and Backspace then remove the x, giving "nim Tür". From behind "ni", "mmm" makes
    // "nimmmm Tür", and Delete and Backspace take one m each.
    terminal.type("\nnim Tüxr}é~");
    terminal.press(Key::Right);
    terminal.press(Key::Delete);
    terminal.press(Key::Left);
    terminal.press(Key::Backspace);
    terminal.press(Key::Home);
    terminal.press(Key::Left);
    terminal.press(Key::Backspace);
    terminal.press(Key::Right, 2);
    terminal.type("mmm");
    terminal.press(Key::Delete);
    terminal.press(Key::Backspace);
    terminal.press(Key::End);
    const Frame typed = lastWaitOf([&] { EXPECT_EQ(enter("!"), "nimm Tür!"); });
    EXPECT_EQ(typed.rowText(25), "> nimm Tür!");
    EXPECT_EQ(typed.cursor, (Position{12, 25}));
    EXPECT_EQ(cells.frame().cursor, (Position{1, 25}));
    EXPECT_EQ(row(24), "> nimm Tür!");
}

TEST_F(Editing, PromptEchoAndMarginsFollowTheGame) {
    const ScratchFolder folder;
    game.display.colonPrompt = true;
    game.set(Register::PromptBits, toByte(PromptBit::Highlighted) | toByte(PromptBit::UpperCaseEcho));
    start(30, 30);
    screen->transcript.create(folder / "t");
    world->set(Register::OutputOff, true);

    // Fifteen typed characters are accepted and "abc" is refused; the echo has sixteen because ß
    // becomes SS.
    EXPECT_EQ(enter("größe 123456789abc"), "GRÖSSE 123456789");
    const std::string margin(30, ' ');
    EXPECT_EQ(row(24), margin + ": GRÖSSE 123456789");
    EXPECT_EQ(colourAt(33, 24), highlight);
    EXPECT_EQ(cells.colour(), normal);
    // The transcript gets ">" even though the screen shows the colon prompt.
    EXPECT_EQ(folder.read("t"), margin + "> GR\xD6SSE 123456789\r\n");
    EXPECT_FALSE(world->isSet(Register::OutputOff));
}

TEST_F(Editing, ASharpSAtTheEndOfAFullLineScrollsNothing) {
    game.set(Register::PromptBits, PromptBit::UpperCaseEcho);
    start();
    // The last x is refused. With the prompt, the widened echo takes 2 + 75 + 2 = 79 columns, so
    // no extra row may scroll in.
    enter(std::string(75, 'x') + "ßx");
    EXPECT_EQ(cells.visibleText(), "> " + std::string(75, 'X') + "SS\n");
    EXPECT_NE(row(24), "");
}

TEST_F(Editing, TheHistoryHoldsTwelveLines) {
    start();
    for (int number = 1; number <= 13; ++number)
        enter(std::to_string(number));
    terminal.type("verworfen");
    terminal.press(Key::Up, 20);
    EXPECT_EQ(enter("a"), "2a");
    EXPECT_EQ(row(24), "> 2a");

    terminal.press(Key::Up, 3);
    terminal.press(Key::Down);
    EXPECT_EQ(enter(""), "13");
    terminal.press(Key::Up);
    terminal.press(Key::Down);
    terminal.type("neu");
    // Down with nothing newer to show must leave a freshly typed line alone.
    terminal.press(Key::Down);
    EXPECT_EQ(enter(""), "neu");
    EXPECT_EQ(screen->editor.InputHistory(2), "13");
}

TEST_F(Editing, AFunctionKeyEntersItsTextAtOnce) {
    game.functionKeys = {"schau", "", "", "", "", "", "", "", "", "ende"};
    start();
    terminal.type("ein langer Befehl");
    terminal.press(Key::F10);
    EXPECT_EQ(read(), "ende");
    EXPECT_EQ(row(24), "> ende");

    terminal.type("weg");
    // A key without a text still discards what was typed, but it enters nothing.
    terminal.press(Key::F3);
    EXPECT_EQ(enter("i"), "i");
}

} // namespace
} // namespace kvz
