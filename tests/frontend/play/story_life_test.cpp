/*
 * Checks how a story begins, fails, ends and is replaced, and which commands the window offers
 * meanwhile. Most tests start a story, drive it to its end and look at the transcript, which shows
 * whether a prompt, an error or the closing question came last. The parameterized tests stop the
 * play loop in the middle of a wait or a loop, either by closing it or by starting another story.
 * Nothing of the interrupted line may appear after that.
 */
#include "tests/frontend/play/playing.hpp"

namespace orvel {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

using StoryLife = Playing;

constexpr const char* lastQuestion =
    "\nMöchtest du (1) das Spiel neu beginnen, (2) einen Spielstand laden oder (3) das Spiel beenden? ";

TEST_F(StoryLife, SetsTitleAndCommands) {
    // Saving and scripts go with a running story, the author's tools with none. Opening and
    // restoring are possible in both states.
    const auto expectState = [this](const std::string& title, bool runs) {
        const EnabledCommands enabled = play().enabledCommands();
        EXPECT_EQ(play().title(), title);
        EXPECT_TRUE(enabled.open && enabled.restore);
        EXPECT_EQ(enabled.save, runs);
        EXPECT_EQ(enabled.script, runs);
        EXPECT_EQ(enabled.authorTools, !runs);
    };
    expectState("Orvel", false);
    play().StartStory(folder.write("Höhle.ORVEL", storyWith("")));
    EXPECT_EQ(takeTranscript(), "Hallo.\n\n>");
    expectState("höhle.orvel", true);
    type("ende", {"j"});
    expectState("Orvel", false);
}

// In turn: no player is set, `main` quits, `main` fails, the first status line quits, the status
// line lacks its variable, and the code does not compile. Functions in the added code replace
// those of the same name in the common story, so "Hallo." is missing where `main` is given again.
TEST_F(StoryLife, StopsAStoryThatCannotBegin) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(void main() { write("Niemand da.^"); })", "Niemand da.\n"},
        {"void main() { setPlayer(ich); quit; }", ""},
        {"void main() { setPlayer(ich); count = 1 / 0; }", "haus.orvel Zeile 18 ungültige Operation\n"},
        {"string status() { quit; return(0); }", "Hallo.\n"},
        {"void main() { setPlayer(ich); StatusLineFormat(4); }",
         "Fehler: Zugriff auf unbekannten Bezeichner stlmessage\n"},
        {"class a : b { }", "haus.orvel Zeile 18 Superklasse b nicht deklariert\n"},
    };
    for (const auto& [code, expected] : cases) {
        EXPECT_EQ(start(code), expected) << code;
        EXPECT_FALSE(play().storyRuns()) << code;
    }
    // A good story must still start after all these failures.
    EXPECT_EQ(start(), "Hallo.\n\n>");
}

TEST_F(StoryLife, ShowsOnlyTheFirstErrorAndDropsTheRestOfTheLine) {
    start("void a() { count = 1 / 0; }\nvoid tu() { a(); unbekannt(); }");
    EXPECT_EQ(type("tu.warte"), "tu.warte\nhaus.orvel Zeile 18 ungültige Operation\n");
    EXPECT_FALSE(play().storyRuns());
    EXPECT_TRUE(play().errorShown());
}

// The halted story must not silence the compiler's messages, which belong to another file.
TEST_F(StoryLife, ShowsCompileErrorsAfterAStoryHasHalted) {
    start("void main() { quit; }");
    EXPECT_FALSE(play().compile(folder.write("falsch.orvel", "$")));
    EXPECT_THAT(takeTranscript(), HasSubstr("falsch.orvel Zeile 1 Ungültiges Zeichen $\n"));
    EXPECT_EQ(takeEvents(), "dialog: falsch.orvel kann nicht compiliert werden\n");
}

// The answers "4" and "j" are passed over and not echoed. Choices 1 and 2 lead back to a running
// game, where "tu" can end it again, so choice 3 has to come last. It is a regular end and shows
// no error.
TEST_F(StoryLife, AsksWhatNextAtTheEndOfTheGame) {
    startDoing("quit;");
    const std::string asked = std::string("tu\n") + lastQuestion;
    type("nimm lampe.speichern", {fileNamed("a")});
    EXPECT_EQ(type("tu", {"4", "j", "1"}), asked + "1\nHallo.\n\n>");
    EXPECT_THAT(caption, HasSubstr("0/0"));
    EXPECT_EQ(type("tu", {"2", fileNamed("a")}), asked + "2\n\nOk\n\n>");
    EXPECT_THAT(caption, HasSubstr("5/1"));
    EXPECT_EQ(type("tu", {"3"}), asked + "3\n");
    EXPECT_FALSE(play().storyRuns());
    EXPECT_FALSE(play().errorShown());
}

// The restored game ends at once because its restore command quits. Choice 2 loads the same file
// and meets the same question again; choice 1 gets out, as a restart does not run that command.
TEST_F(StoryLife, AsksTheSameWhenTheRestoreCommandEndsTheGame) {
    start(R"(restore("tu"); void tu() { quit; })");
    type("warte.speichern", {fileNamed("a")});
    willAnswer({fileNamed("a"), "2", fileNamed("a"), "1"});
    play().restoreGame();
    EXPECT_EQ(takeTranscript(), std::string("\n") + lastQuestion + "2\n\n" + lastQuestion + "1\nHallo.\n\n>");
}

// Up finds nothing, not even "neustart" or the two commands typed after it.
TEST_F(StoryLife, RestartForgetsPronounHistoryAndUndo) {
    start();
    type("nimm lampe");
    EXPECT_EQ(type("neustart"), "neustart\nHallo.\n\n>");
    EXPECT_THAT(type("pronomen.zurück"), HasSubstr("kein Pronomen\n\n>Ich kann hier nichts"));
    play().press({Key::Up});
    EXPECT_EQ(input, "|");
}

/// A way to keep the play loop from coming back to the prompt.
struct Holdup {
    // Becomes the last part of the test's name, so it must be unique and consist of letters,
    // digits or underscores.
    const char* name;
    // Run by "tu", ahead of a text that must never appear.
    const char* statements;
    // Its second sentence shows whether the rest of the line is dropped as well.
    const char* line;
};

class Interrupting : public Playing, public testing::WithParamInterface<Holdup> {
protected:
    // Runs the event at the first wait or look for events. What was written before is thrown away
    // there, so a transcript taken afterwards holds only what followed the interruption. The line
    // is entered with `enter`, since `type` would take that transcript away from the tests.
    void interruptWith(std::function<void()> event) {
        pageRows = 10;
        startDoing(GetParam().statements + std::string(R"(write("Zu spät.");)"));
        meanwhile = {[this, event = std::move(event)] {
            takeTranscript();
            event();
        }};
        enter(GetParam().line);
        EXPECT_EQ(play().waitingFor(), Wait::None);
        EXPECT_EQ(cover, "");
        EXPECT_FALSE(boxShown);
    }
};

// Closing is final: even a new story writes nothing afterwards.
TEST_P(Interrupting, ClosingEndsItForGood) {
    interruptWith([this] { play().close(); });
    EXPECT_EQ(takeTranscript(), "");
    EXPECT_FALSE(play().storyRuns());
    EXPECT_EQ(start(), "");
}

// The new story starts while the old one is still being run further up the call stack. The old one
// must then unwind without writing "Zu spät." or passing its "warte" to the new story.
TEST_P(Interrupting, OpeningAnotherStoryLeavesItBehind) {
    const Path other = folder.write("hof.orvel", storyWith(""));
    interruptWith([&] { play().StartStory(other); });
    EXPECT_EQ(takeTranscript(), "Hallo.\n\n>");
    EXPECT_EQ(play().title(), "hof.orvel");
    EXPECT_THAT(type("warte"), StartsWith("warte\nZeit vergeht."));
}

// Twelve line breaks overflow the ten rows that `interruptWith` sets, which gives the page pause.
// The end question needs no statements because "ende" itself waits for an answer.
INSTANTIATE_TEST_SUITE_P(, Interrupting,
                         testing::Values(Holdup{"KeyWait", "getKey();", "tu.warte"},
                                         Holdup{"TextBox", R"(box("a");)", "tu.warte"},
                                         Holdup{"TopicMenu", R"(menu(0, "a^b");)", "tu.warte"},
                                         Holdup{"Inspector", "inspect;", "tu.warte"},
                                         Holdup{"Paging", R"(write("^^^^^^^^^^^^");)", "tu.warte"},
                                         Holdup{"EndlessLoop", "while (1) { count++; }", "tu.warte"},
                                         Holdup{"EndQuestion", "", "ende.warte"},
                                         Holdup{"GameOver", "quit;", "tu.warte"}),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace orvel
