/*
 * Runs the finished program in a shell of its own and checks its exit code, its output and the
 * files it leaves. Input, output and error output are files in the scratch folder, and each run
 * overwrites them. The shell also sets limits on file size or memory, which then bind the program
 * but not the test. Two tests use these limits to make a save or a compilation fail and check that
 * the earlier file survives.
 */
#include "engine/strlib/scrambling.hpp"
#include "frontend/files/picture_pack.hpp"
#include "tests/support/address_sanitizer.hpp"
#include "tests/support/scratch_folder.hpp"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace orvel {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

class StoryRunner : public testing::Test {
protected:
    void SetUp() override {
        folder.write("haus.fg", packPictures({"ein Bild"}));
        folder.write("haus.orvel", R"(
            verb("zeige", zeig, 0); verb("falle", fall, 0);
            class stube { string StatusLine() { return("Küche"); } }
            class ich {
                moveto(stube);
                int onAction(string aktion) {
                    if (aktion == "fall") { count = 1 / 0; }
                    else { box("Oh^ha"); openWin(0, "Tür"); write(getKey + menu(0, "a^b") + "^"); }
                    return(1);
                }
            }
            void main() { setPlayer(ich); StatusLineFormat(0); })");
    }

    /// Runs it in the scratch folder and returns the exit code.
    int run(const std::string& arguments, const std::string& input = "") {
        // Written before the start, so the program meets the end of its input after the last line
        // and cannot hang in a wait.
        folder.write("in", input);
        // The setup comes first in the command, so limits and variables set there pass on to the
        // program. The redirections follow the `cd` and therefore lie in the scratch folder.
        const std::string command = shellSetup + "cd '" + folder.path().string() +
                                    "' && '" STORY_RUNNER "' " + arguments + " <in >out 2>err";
        const int status = std::system(command.c_str());
        // A shell ended by a signal gives -1, which equals no exit code that a test expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    ScratchFolder folder;
    std::string shellSetup;
};

// The first save comes too early and is refused. At the box "?" does not count and "x" closes it;
// the key wait skips the empty line and takes the first letter of "Äb". The menu of two refuses
// "3" and "zwei" and takes "2", which makes "ä2". After the save, the second "zeige" finds its box
// without input, and the program ends there with 0.
TEST_F(StoryRunner, FeedsEveryWaitAndSplitsItsOutput) {
    EXPECT_EQ(run("haus.orvel", "speichern\n\nZeige!\n?\nx\n\nÄb\n3\nzwei\n2\nspeichern\nspiel\nzeige\n"), 0);
    EXPECT_EQ(folder.read("out"), "\n>speichern\n\n>zeige\n\n   a\n   b\n\nä2\n\n>speichern\nOk\n\n>zeige\n");
    const std::string status = "status:  Küche" + std::string(64, ' ') + "\n";
    EXPECT_EQ(folder.read("err"),
              status + "dialog: Ein Spielstand kann erst nach der ersten Eingabe gespeichert werden.\n" +
                  "box: Oh^ha\npicture: Tür\n" + status + "box: Oh^ha\n");
    // The saved game starts with the scrambled name of its story.
    EXPECT_EQ(ByteReader(folder.read("spiel.memo")).readScrambled(), "haus.orvel");
}

TEST_F(StoryRunner, CompilesAndFailsOnErrors) {
    EXPECT_EQ(run("--compile haus.orvel"), 0);
    EXPECT_THAT(folder.read("out"), HasSubstr("     2 Klassen\n"));
    EXPECT_EQ(run("--compile haus.data"), 1);
    EXPECT_EQ(folder.read("err"), "dialog: haus.data ist bereits compiliert\n");
    EXPECT_EQ(run("haus.data", "falle\nzeige\n"), 1);
    EXPECT_EQ(folder.read("out"), "\n>falle\nhaus.data Zeile 7 ungültige Operation\n");
    EXPECT_EQ(run("fehlt.orvel"), 1);
}

// The 5000 characters make both the saved game and the compiled story larger than the limit of two
// blocks, whether the shell counts 512 or 1024 bytes each. The limit holds for "out" and "err"
// too, so these runs must write little.
TEST_F(StoryRunner, AWriteThatFailsMidwayLeavesTheEarlierFileWhole) {
    folder.write("haus.orvel", folder.read("haus.orvel") + "string viel=\"" + std::string(5000, 'x') + "\";");
    folder.write("spiel.memo", "früher");
    folder.write("haus.data", "früher");
    shellSetup = "ulimit -f 2; ";

    // A save that fails on the disk is only reported: the prompt comes back and the exit code is
    // 0.
    EXPECT_EQ(run("haus.orvel", "zeige\nx\nx\n1\nspeichern\nspiel\n"), 0);
    EXPECT_THAT(folder.read("out"), EndsWith(">speichern\n\n>"));
    EXPECT_THAT(folder.read("err"), EndsWith("dialog: Spielstand kann nicht gespeichert werden\n"));

    EXPECT_EQ(run("--compile haus.orvel"), 1);
    EXPECT_EQ(folder.read("err"), "dialog: haus.orvel kann nicht compiliert werden\n");

    EXPECT_EQ(folder.read("spiel.memo"), "früher");
    EXPECT_EQ(folder.read("haus.data"), "früher");
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        EXPECT_FALSE(file.path().filename().string().starts_with('.')) << "a temporary file is left";
}

// "sammle" keeps strings of 32 MB until they fill the memory; "lege" keeps one of 16 MB forty times over,
// which fits, but not in a saved game. The address sanitizer needs far more address space than it uses, so
// under it no single block may have more than 24 MB instead; a story that got past that would end at 2 GB.
class MemoryLimit : public StoryRunner {
protected:
    // Replaces the story of the base class and writes no picture pack. Doubling "x" 24 times gives
    // 2^24 characters, or 16 MB. "lege" fits because its forty entries share one string; forty
    // copies would take 640 MB. Adding `i` in "sammle" makes each entry a different string.
    void SetUp() override {
        folder.write("haus.orvel", R"(verb("sammle", sammel, 0); verb("lege", leg, 0);
            string haufen[100000];
            class stube { string StatusLine() { return("Stube"); } }
            class ich {
                moveto(stube);
                int onAction(string aktion) {
                    string stueck = "x"; int i;
                    for (i = 0; i < 24; i = i + 1) { stueck = stueck + stueck; }
                    if (aktion == "leg") { for (i = 0; i < 40; i = i + 1) { haufen[i] = stueck; } }
                    else { for (i = 0; i < 100000; i = i + 1) { haufen[i] = stueck + stueck + i; } }
                    write("Gesammelt.^");
                    return(1);
                }
            }
            void main() { setPlayer(ich); })");
#ifdef ORVEL_ADDRESS_SANITIZER
        // The 24 MB lie between the 16 MB string that "lege" must be able to build and the 32 MB
        // strings at which "sammle" must fail.
        shellSetup = "export ASAN_OPTIONS=allocator_may_return_null=1:"
                     "max_allocation_size_mb=24:hard_rss_limit_mb=2000; ";
#else
        // The limit is in KB, about 390 MB, so "sammle" reaches it after roughly a dozen strings.
        shellSetup = "ulimit -v 400000; ";
#endif
    }
};

TEST_F(MemoryLimit, RunningOutHaltsTheStoryWithAReport) {
    EXPECT_EQ(run("haus.orvel", "sammle\nschau\n"), 1);
    EXPECT_EQ(folder.read("out"), "\n>sammle\nhaus.orvel Zeile 10 nicht genügend Speicher\n");
}

// Unlike a failed write, running out of memory during a save ends the story: the exit code is 1
// and the second "lege" is not run. The forty entries would have to be written out one by one,
// which is far more than the limit allows.
TEST_F(MemoryLimit, ASaveThatRunsOutLeavesTheEarlierFileWhole) {
    folder.write("spiel.memo", "früher");
    EXPECT_EQ(run("haus.orvel", "lege\nspeichern\nspiel\nlege\n"), 1);
    EXPECT_EQ(folder.read("out"), "\n>lege\nGesammelt.\n\n>speichern\nFehler: nicht genügend Speicher\n");
    EXPECT_EQ(folder.read("spiel.memo"), "früher");
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        EXPECT_FALSE(file.path().filename().string().starts_with('.')) << "a temporary file is left";
}

} // namespace
} // namespace orvel
