/*
 * Checks what the player sees: pages, key waits, the status line, text boxes, topic menus and
 * pictures. The groups are aliases of one fixture and differ just in the name that the test report
 * shows. A test that must look at the screen during a wait queues a function in `meanwhile`, which
 * checks the state and then presses the key that lets the story go on. Once the command returns,
 * the test compares the final screen, transcript or events.
 */
#include "tests/frontend/play/playing.hpp"

#include "frontend/files/picture_pack.hpp"
#include "frontend/play/text_box.hpp"

namespace orvel {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

using Paging = Playing;
using KeyWait = Playing;
using StatusLine = Playing;
using TextBox = Playing;
using Topics = Playing;
using Pictures = Playing;

std::string blanks(std::size_t count) {
    return std::string(count, ' ');
}

TEST_F(Paging, PausesAtEveryFullPage) {
    pageRows = 5;
    startDoing(R"(write("1^2^3^4^5^6^7^8^9^");)");
    for (const char* lastLine : {"4\n", "8\n"}) {
        // `lastLine` is copied, because the function runs after the loop has ended. With five
        // rows, a pause comes after four lines and leaves the last row to the key hint, hence at 4
        // and at 8.
        meanwhile.emplace_back([this, lastLine] {
            EXPECT_THAT(shown, EndsWith(lastLine));
            EXPECT_EQ(cover, "[Leertaste]");
            pressKeys(" ");
        });
    }
    type("tu");
    // Proves that both pauses took place; the checks inside the functions would otherwise be
    // skipped unnoticed.
    EXPECT_TRUE(meanwhile.empty());
    EXPECT_EQ(cover, "");
    EXPECT_THAT(shown, EndsWith("9\n\n>"));
}

// 351 characters fill five rows of 70 and one more, so the text needs a pause without holding a
// single newline. "Q" drops the "warte" that follows on the same line, and the next line runs in
// full again.
TEST_F(Paging, CountsWrappedLinesAndDropsTheRestOfTheLineOnQ) {
    pageRows = 5;
    const std::string longText(5 * 70 + 1, 'x');
    startDoing("write(\"" + longText + "\");");
    EXPECT_EQ(type("tu.warte", {"Q"}), "tu.warte\n" + longText + "\n>");
    EXPECT_THAT(shown, EndsWith(longText + "\n>"));
    EXPECT_EQ(type("warte.warte"), "warte.warte\nZeit vergeht.\nZeit vergeht.\n\n>");
}

// Enter, Escape and "?" do not end the wait, so the three keys are the remaining replies, with "Ä"
// made lower case. Restoring and changing the display are disabled during the wait and come back
// at the prompt.
TEST_F(KeyWait, EndsWithACharacterOfTheInputLine) {
    startDoing("write(getKey + getKey + getKey);");
    meanwhile = {[this] {
        const EnabledCommands enabled = play().enabledCommands();
        EXPECT_TRUE(enabled.open && !enabled.restore && !enabled.display);
        play().press({Key::Enter});
        play().press({Key::Escape});
    }};
    EXPECT_EQ(type("tu", {"?", "Ä", "ß", "7"}), "tu\näß7\n>");
    EXPECT_TRUE(play().enabledCommands().restore && play().enabledCommands().display);
}

// Each expected text fills 70 columns, and a right-hand part ends two columns before the edge. The
// time is given in minutes: 545 is 9 * 60 + 5, shown as 9:05. Centring "Stube" leaves 65 blanks,
// of which the odd one goes to the right.
TEST_F(StatusLine, ShowsWhatTheModeAsksFor) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"addScores(-3);", " Stube" + blanks(58) + "-3/1  "},
        {"StatusLineFormat(2); addScores(5);", " Stube" + blanks(46) + "Punkte:5  Züge:1  "},
        {"StatusLineFormat(3); setTime(545, 0);", " Stube" + blanks(58) + "9:05  "},
        {"StatusLineFormat(3); setTime(870, 0);", " Stube" + blanks(57) + "14:30  "},
        {"StatusLineFormat(4);", " Stube" + blanks(57) + "Regen  "},
        {"StatusLineFormat(7);", blanks(32) + "Stube" + blanks(33)},
        {"StatusLineFormat(0);", " Stube" + blanks(64)},
    };
    for (const auto& [statements, expected] : cases) {
        // `stlmessage` is declared for all cases, since mode 4 fails without it.
        start("string stlmessage = \"Regen\"; void tu() {" + statements + "}");
        type("tu");
        EXPECT_EQ(caption, expected) << statements;
    }
}

// The score is inserted at its usual column and not written over the text: "cd" moves behind it
// into the last two columns and "efgh" falls off the end.
TEST_F(StatusLine, PushesALongTextAside) {
    start("string status() { return(\"" + std::string(63, 'a') + "bcdefgh\"); }");
    EXPECT_EQ(caption, " " + std::string(63, 'a') + "b0/0cd");
}

// The score and the turn have both changed by then, but 0/0 remains because the line is not drawn
// again.
TEST_F(StatusLine, StaysAsItIsWhileThePlayerIsNowhere) {
    startDoing("ich.moveto(NULL); addScores(1);");
    EXPECT_EQ(type("tu"), "tu\n\n>");
    EXPECT_THAT(caption, HasSubstr("0/0"));
}

// `mal` counts the calls of `status`, and the fourth one divides by 4 - 4. The start makes the
// first call, the display change the second and the turn with the menu the third, so the last
// display change fails. A call made during the menu would bring the failure forward.
TEST_F(StatusLine, IsRefreshedForANewDisplayUnlessAMenuHasIt) {
    start(R"(int mal; string status() { mal++; return("Nr. " + mal + " " + 1 / (4 - mal)); }
             void tu() { menu(0, "Eins^Zwei"); })");
    play().displayChanged();
    EXPECT_THAT(caption, HasSubstr("Nr. 2"));

    meanwhile = {[this] {
        play().displayChanged();
        EXPECT_THAT(caption, HasSubstr("Thema auswählen"));
    }};
    type("tu", {"1"});

    // A story that fails over it must not be left at a dead prompt.
    play().displayChanged();
    EXPECT_THAT(takeTranscript(), EndsWith("ungültige Operation\n"));
    EXPECT_FALSE(play().storyRuns());
}

// The leading break gives no line and the two empty lines before "<b>" shrink to one. Backslashes
// become quotes, and "<b>" stays plain text.
TEST_F(TextBox, ShowsItsLinesUntilAKeyIsPressed) {
    EXPECT_THAT(textBoxLines("^Eins^^\\Zwei\\^^^<b>"),
                ElementsAre(" Eins ", "   ", " \"Zwei\" ", "   ", " <b> "));

    startDoing(R"(box("Hallo");)");
    meanwhile = {[this] {
        EXPECT_TRUE(boxShown);
        pressKeys("x");
    }};
    EXPECT_EQ(type("tu"), "tu\n\n>");
    EXPECT_FALSE(boxShown);
}

TEST_F(Topics, MoveTheMarkAndLeaveTheChoiceInTheStatusLine) {
    startDoing(R"(write(menu(1, "Titel^Eins^Zwei^<Der lampe>")); getKey();)");
    const auto expectMarkThenPress = [this](int line, Key key) {
        return [=, this] {
            EXPECT_EQ(shown, "\n Titel\n\n   Eins\n   Zwei\n   Die rote Lampe\n");
            EXPECT_EQ(caption, " Cursor:Thema auswählen   Enter:Thema lesen   Esc:Weiter");
            EXPECT_EQ(markedLine, line);
            const EnabledCommands enabled = play().enabledCommands();
            EXPECT_FALSE(enabled.open || enabled.restore || enabled.script);
            pressKeys("1");
            play().press({key});
        };
    };
    meanwhile = {expectMarkThenPress(3, Key::Up), expectMarkThenPress(5, Key::Down),
                 expectMarkThenPress(3, Key::Up), expectMarkThenPress(5, Key::Enter),
                 [this] { EXPECT_EQ(caption, " Die rote Lampe"); }};
    type("tu", {" "});
    EXPECT_EQ(shown, "\n3\n>");
    const EnabledCommands enabled = play().enabledCommands();
    EXPECT_TRUE(enabled.open && enabled.restore && enabled.script);
}

TEST_F(Topics, GiveZeroAndTheOldStatusAfterEscape) {
    startDoing(R"(write(menu(0, "Eins^Zwei")); getKey();)");
    meanwhile = {[this] { play().press({Key::Escape}); },
                 [this] { EXPECT_THAT(caption, HasSubstr("Stube")); }};
    EXPECT_EQ(type("tu", {" "}), "tu\n\n   Eins\n   Zwei\n\n0\n>");
    EXPECT_EQ(markedLine, 1);
}

// A single item is chosen without a wait, which is why no reply is given. A title with no items is
// an error that ends the story.
TEST_F(Topics, NeedNoAnswerForOneItemAndFailWithoutAny) {
    startDoing(R"(write(menu(0, "Eins")); menu(1, "Titel");)");
    EXPECT_EQ(type("tu"), "tu\n\n   Eins\n\n1\n Titel\n\nFehler: Menue?\n");
}

// Pictures are numbered from 0, so a pack of two has 0 and 1, and number 2 fails.
TEST_F(Pictures, ComeFromThePackBesideTheStory) {
    folder.write("haus.fg", packPictures({"erstes", "zweites"}));
    startDoing(R"(openWin(1, "Tür"); openWin(2, "Tor");)");
    EXPECT_EQ(type("tu"), "tu\nhaus.orvel Zeile 18 Grafikdatei kann nicht geöffnet werden\n");
    EXPECT_EQ(takeEvents(), "picture: Tür\n");
}

} // namespace
} // namespace orvel
