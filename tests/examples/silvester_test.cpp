/*
 * Plays the example story from typed commands and looks for key sentences in the transcript. Every
 * test works on its own copy of the example folder, and play feeds the commands to a console
 * without windows, fails on any story error and returns everything written. The tests cover the
 * full solution, the loss by waiting too long, and the obstacles that keep a player from skipping
 * steps.
 */
#include "tests/support/orvel/windowless_console.hpp"
#include "tests/support/scratch_folder.hpp"

#include <gmock/gmock.h>

#include <sstream>

namespace orvel {
namespace {

using testing::HasSubstr;
using testing::Not;

class Silvester : public testing::Test {
protected:
    void SetUp() override { std::filesystem::copy(SOURCE_FOLDER "/examples/orvel", folder.path()); }

    /// The transcript of a game, with status lines, boxes and pictures in their places.
    std::string play(const std::string& commands, const std::string& story = "silvester.orvel") {
        std::istringstream input(commands);
        std::ostringstream output;
        // Transcript and events share one stream, which keeps boxes and pictures at the point
        // where they appeared.
        WindowlessConsole console(input, output, output);
        console.playThrough(folder / story);
        EXPECT_FALSE(console.play().errorShown()) << output.str();
        return output.str();
    }

    ScratchFolder folder;
};

TEST_F(Silvester, WalkthroughWinsFromSourceAndCompiled) {
    const std::string walkthrough = folder.read("loesung.txt");
    const std::string transcript = play(walkthrough);
    EXPECT_THAT(transcript, HasSubstr("Die Dohle gibt dir das goldene Zahnrad."));
    EXPECT_THAT(transcript, HasSubstr("picture: Prosit Neujahr!"));
    EXPECT_THAT(transcript, HasSubstr("Du hast 50 von 50 Punkten erreicht."));

    std::stringstream unused;
    ASSERT_TRUE(WindowlessConsole(unused, unused, unused).play().compile(folder / "silvester.orvel"));
    // With both sources gone, the second game can only come from the compiled file, and it must
    // match the first transcript character for character.
    std::filesystem::remove(folder / "silvester.orvel");
    std::filesystem::remove(folder / "grundlagen.orvel");
    EXPECT_EQ(play(walkthrough, "silvester.data"), transcript);
}

TEST_F(Silvester, IsLostAtMidnight) {
    std::string waiting;
    // The loop gives 89 turns, which reach 23:59 with the game still open. The ninetieth, added
    // below, brings 0:00 and the end.
    for (int turn = 1; turn < 90; ++turn)
        waiting += "warte\n";
    EXPECT_THAT(play(waiting), AllOf(HasSubstr("23:59"), HasSubstr("Kanalisation"), Not(HasSubstr("***"))));
    EXPECT_THAT(play(waiting + "warte\n"),
                AllOf(HasSubstr(" 0:00"), HasSubstr("*** Es ist der 32. Dezember ***")));
}

TEST_F(Silvester, HasNoShortCuts) {
    // One game runs through all steps, so their order matters: the crank can be taken only after
    // the chest is open. A line break inside a step supplies further input, such as the 3 after
    // talking to the jackdaw.
    const std::vector<std::pair<std::string, std::string>> steps{
        {"n", "Die Turmtür ist abgeschlossen."},
        {"öffne tür", "Den Schlüssel verwahrt der Meister."},
        {"nimm krapfen. w. nimm schlüssel", "So etwas siehst du hier nicht."},
        {"truhe, nimm zettel", "Die Truhe schweigt beharrlich."},
        {"lies zettel\nx", "box: Uhr steht."},
        {"öffne truhe", "einen schweren Schlüssel und eine eiserne Kurbel"},
        {"nimm schlüssel aus truhe. o. öffne tür. n. zieh uhr auf", "Ohne die Kurbel?"},
        {"r. w. nimm kurbel. o. n. dreh kurbel", "Die Kurbel dreht leer durch."},
        {"h. nimm zahnrad", "wer Flügel hat"},
        {"dohle, hol zahnrad", "Auf nüchternen Magen"},
        {"rede mit dohle\n3", "riecht es nach Krapfen"},
        {"gib krapfen dohle\ndohle, nimm rad\nnimm rad", "Man kann auch fragen."},
    };
    std::string commands;
    for (const auto& step : steps)
        commands += step.first + "\n";
    const std::string transcript = play(commands);

    std::size_t position = 0;
    for (const auto& [command, answer] : steps) {
        // The search goes on from where the previous answer began, so the answers must appear in
        // the order of the steps and a sentence printed earlier does not count.
        position = transcript.find(answer, position);
        // Stopping here matters, because npos as the next start would make all later steps fail as
        // well.
        ASSERT_NE(position, std::string::npos) << command << "\n" << transcript;
    }
}

} // namespace
} // namespace orvel
