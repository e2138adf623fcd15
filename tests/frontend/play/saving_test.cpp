/*
 * Checks saving and restoring through typed commands, direct calls and the question before
 * leaving. The tests save a known state, move the game away from it and then load, so that score
 * and turns in the status line tell which state is current. Refusals appear as dialog events and
 * are compared by number. File names are handed in as replies to the file dialogs.
 */
#include "tests/frontend/play/playing.hpp"

namespace orvel {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// Needs a started story in which the lamp has not been taken yet. Taking it gives 5 points and one
// turn, and the save itself adds no turn, hence 5/1.
class Saving : public Playing {
protected:
    /// Saves "a.memo" with the lamp taken, at a status of 5/1.
    void saveWithLamp() {
        EXPECT_THAT(type("nimm lampe.speichern", {fileNamed("a")}), EndsWith("Genommen.\nOk\n\n>"));
    }

    static std::string refusal(int number) {
        return "dialog: Spielstand dieser Datei kann nicht wiederhergestellt werden (" +
               std::to_string(number) + ")\n";
    }
};

// The restart and two waits leave 0/2, so 5/1 can only come from the file. The restore command
// runs after loading and writes "ich", the lamp's place in the saved state, without costing a
// turn. Loading also empties the undo history. The file is found although its name is typed in the
// other case.
TEST_F(Saving, RestoresTheStateAndRunsTheRestoreCommand) {
    start(R"(restore("tu"); void tu() { write(lampe.location + "^"); halt(3); })");
    saveWithLamp();
    type("neustart.warte.warte");
    EXPECT_EQ(type("laden", {fileNamed("A")}), "laden\n\nich\n\n>");
    EXPECT_THAT(caption, HasSubstr("5/1"));
    EXPECT_THAT(type("zurück"), HasSubstr("nichts rückgängig"));
    EXPECT_THAT(type("nimm lampe"), HasSubstr("Genommen."));
}

TEST_F(Saving, SaysOkOnlyAfterASave) {
    start();
    EXPECT_EQ(type("speichern"), "speichern\n\n>");
    EXPECT_EQ(takeEvents(), "dialog: Ein Spielstand kann erst nach der ersten Eingabe gespeichert werden.\n");
    type("warte");
    EXPECT_EQ(type("speichern", {""}), "speichern\n\n>");
    EXPECT_EQ(type("speichern", {fileNamed("fehlt/a")}), "speichern\n\n>");
    // One message for two saves without "Ok": leaving the dialog without a name is silent, a
    // missing folder is reported.
    EXPECT_EQ(takeEvents(), "dialog: Spielstand kann nicht gespeichert werden\n");
}

// The name is matched without regard to case, umlauts included, and the question names the file as
// it exists on disk, not as it was typed.
TEST_F(Saving, AsksAboutTheFileThatItWouldOverwrite) {
    start();
    const Path earlier = folder.write("Ordner/tür.memo", "früher");
    mayOverwrite = false;
    EXPECT_THAT(type("warte.speichern", {fileNamed("Ordner/TÜR")}), EndsWith("vergeht.\n\n>"));
    EXPECT_EQ(askedToOverwrite, earlier);
    EXPECT_EQ(folder.read(earlier), "früher");
}

// The first save works because `tu` has not run yet. The second is refused after it has, and the
// file must keep the bytes of the first.
TEST_F(Saving, RefusesAStateThatCouldNotBeReadBack) {
    startDoing(R"(stube.int neu;)");
    saveWithLamp();
    const std::string earlier = folder.read("a.memo");
    type("tu.speichern", {fileNamed("a")});
    EXPECT_EQ(takeEvents(), "dialog: Spielstand kann nicht gespeichert werden\n");
    EXPECT_EQ(folder.read("a.memo"), earlier);
}

// The compiled story lies in another folder and its name differs in case and extension, yet the
// saved game still belongs to it. The name "a.memo" also shows that an extension already given is
// not added twice.
TEST_F(Saving, IsSharedByASourceAndItsCompiledStory) {
    start();
    saveWithLamp();
    type("ende", {"j"});
    ASSERT_TRUE(play().compile(folder / "haus.orvel"));
    play().StartStory(folder.write("anderswo/HAUS.data", folder.read("haus.data")));
    EXPECT_THAT(type("laden", {fileNamed("a.memo")}), EndsWith("Ok\n\n>"));
    EXPECT_EQ(play().title(), "haus.data");
}

// Starting a missing file leaves no story running. The first restore gets no name and writes
// nothing; the second starts the story itself, completely enough for a later restart.
TEST_F(Saving, LoadsTheStoryNamedInTheFileWhenNoneRuns) {
    start();
    saveWithLamp();
    play().StartStory(folder / "fehlt.orvel");
    takeTranscript();
    willAnswer({"", fileNamed("a")});
    play().restoreGame();
    play().restoreGame();
    EXPECT_EQ(takeTranscript(), "\nOk\n\n>");
    EXPECT_EQ(type("neustart"), "neustart\nHallo.\n\n>");
}

// Three files are prepared: "hof" from a story of another name, "mehr" from a "haus.orvel" with
// one more class, and "a" from the story that runs at the end. The last wait brings the game to
// 5/2, which must survive all the refusals.
TEST_F(Saving, ARefusedFileLeavesTheGameUntouched) {
    play().StartStory(folder.write("hof.orvel", storyWith("")));
    type("warte.speichern", {fileNamed("hof")});
    start("class mehr { }");
    type("warte.speichern", {fileNamed("mehr")});
    start();
    saveWithLamp();
    type("warte");

    const auto expectRefusal = [this](const std::string& file, int number) {
        EXPECT_THAT(type("laden", {fileNamed(file)}), EndsWith("\n\n>"));
        EXPECT_EQ(takeEvents(), refusal(number));
    };
    expectRefusal("mehr", 1);
    expectRefusal("hof", 4);
    expectRefusal("fehlt", 5);
    const std::string saved = folder.read("a.memo");
    // Cuts the file at 0, 5, 10 and so on, always short of its full size, so the complete file is
    // never among them.
    for (std::size_t size = 0; size < saved.size(); size += 5)
        expectRefusal(folder.write("kurz.memo", saved.substr(0, size)), 6);
    // Loading reads the story file again, so a change on disk is enough to refuse "a". These two
    // cases overwrite that file and therefore come last.
    folder.write("haus.orvel", storyWith("class mehr { }"));
    expectRefusal("a", 2);
    folder.write("haus.orvel", "$");
    expectRefusal("a", 3);

    // The undo history is still there. Undo takes back the state but not the turn count, so the
    // status stays at 5/2.
    EXPECT_THAT(type("zurück"), HasSubstr("[warte]"));
    EXPECT_THAT(caption, HasSubstr("5/2"));
}

// Both events run from inside the loop. The missing file lets it go on, so the second event gets
// its turn; the good file ends the loop and drops "warte" from the same line.
TEST_F(Saving, OnlyAGoodFileEndsAnEndlessLoop) {
    startDoing("while (1) { count++; }");
    saveWithLamp();
    meanwhile.assign(2, [this] { play().restoreGame(); });
    EXPECT_EQ(type("tu.warte", {fileNamed("fehlt"), fileNamed("a")}), "tu.warte\n\nOk\n\n>");
    EXPECT_EQ(takeEvents(), refusal(5));
}

// Of seven calls, five ask. The first does not, as a single turn is not worth a question, and the
// last does not, as nothing happened since the save. With Yes, leaving is allowed only once the
// save has worked, so the empty name and the missing folder both keep the game open.
TEST_F(Saving, IsOfferedBeforeLeavingAGameInProgress) {
    start();
    saveAnswer = Answer::Abort;
    type("warte");
    EXPECT_TRUE(play().confirmExit());
    type("warte");
    EXPECT_FALSE(play().confirmExit());
    saveAnswer = Answer::No;
    EXPECT_TRUE(play().confirmExit());

    saveAnswer = Answer::Yes;
    willAnswer({"", fileNamed("fehlt/a"), fileNamed("a")});
    EXPECT_FALSE(play().confirmExit());
    EXPECT_FALSE(play().confirmExit());
    EXPECT_TRUE(play().confirmExit());
    EXPECT_NE(folder.read("a.memo"), "");
    EXPECT_TRUE(play().confirmExit());
    EXPECT_EQ(saveQuestions, 5);
}

} // namespace
} // namespace orvel
