// Neither undo nor a saved game loses anything, wherever a player has wandered in the example story.
#include "engine/strlib/text.hpp"
#include "tests/support/orvel/windowless_console.hpp"
#include "tests/support/scratch_folder.hpp"

#include <gmock/gmock.h>

#include <random>
#include <sstream>

namespace orvel {
namespace {

struct Streams {
    std::stringstream fileNames;
    std::ostringstream output;
};

/// The parameter is the seed, and how many steps of the walkthrough come before the random ones.
class RandomPlay : public testing::TestWithParam<unsigned>, protected Streams, public WindowlessConsole {
protected:
    RandomPlay() : WindowlessConsole(fileNames, output, output), random_(GetParam()) {}

    void SetUp() override {
        std::filesystem::copy(SOURCE_FOLDER "/examples/orvel", folder_.path());
        walkthrough_ = splitLines(folder_.read("loesung.txt"));
        walkthrough_.pop_back(); // It would end the game.
        play().StartStory(story_);
        for (unsigned step = 0; step < GetParam(); ++step)
            enter(walkthrough_.at(step));
    }

    void TearDown() override { EXPECT_TRUE(play().storyRuns()) << output.str(); }

    /// Takes the first item of a topic menu. "3" ends a text box, and stops a game that is over.
    void waitForEvents() override {
        play().press(play().waitingFor() == Wait::Menu ? Keystroke{Key::Enter}
                                                       : Keystroke{Key::Character, '3'});
    }

    bool oneIn(unsigned cases) { return random_() % cases == 0; }

    std::string randomCommand() {
        if (oneIn(3))
            return anyOf(walkthrough_);
        if (oneIn(3))
            return anyOf({"n", "s", "o", "w", "hoch", "runter", "warte", "i", "punkte", "tanze"});
        const std::string noun = anyOf({"Krapfen", "Zettel", "Truhe", "Schlüssel", "Kurbel", "Tür", "Dohle",
                                        "Zahnrad", "Glocke", "Meister"});
        return replaceAll(anyOf({"nimm *", "nimm *", "leg * hin", "öffne *", "schließe *", "lies *", "u *",
                                 "leg * in Truhe", "rede mit *", "Dohle, nimm *"}),
                          "*", noun);
    }

    /// What the commands write, status lines included.
    std::string answersTo(const std::vector<std::string>& commands) {
        output.str("");
        for (const std::string& command : commands)
            enter(command);
        return output.str();
    }

    /// Enters a command that opens a file dialog.
    void enterWithFile(const std::string& command, const std::string& name) {
        fileNames << (folder_ / name).string() << '\n';
        ASSERT_THAT(answersTo({command}), testing::Not(testing::HasSubstr("dialog:")));
    }

    /// The saved game without the move counter, which undo leaves alone.
    std::string state() {
        constexpr std::size_t intSize = 4;
        // The name's length, the number of nodes, and four of the clock.
        constexpr std::size_t intsBeforeMoves = 6;
        enterWithFile("speichern", "state.memo");
        return folder_.read("state.memo").erase(story_.native().size() + intsBeforeMoves * intSize, intSize);
    }

private:
    std::string anyOf(const std::vector<std::string>& texts) { return texts[random_() % texts.size()]; }

    ScratchFolder folder_;
    Path story_ = folder_ / "silvester.orvel";
    std::vector<std::string> walkthrough_;
    std::mt19937 random_;
};

TEST_P(RandomPlay, UndoGivesBackTheStateBeforeEachCommand) {
    std::vector<std::string> earlierStates;
    const auto expectUndo = [&] {
        enter("zurück");
        ASSERT_EQ(state(), earlierStates.back()) << "at depth " << earlierStates.size();
        earlierStates.pop_back();
    };

    for (int step = 0; step < 150; ++step) {
        if (!earlierStates.empty() && oneIn(3)) {
            ASSERT_NO_FATAL_FAILURE(expectUndo());
        } else {
            earlierStates.push_back(state());
            enter(randomCommand());
        }
    }
    while (!earlierStates.empty())
        ASSERT_NO_FATAL_FAILURE(expectUndo());
}

TEST_P(RandomPlay, ARestoredGamePlaysOnAlike) {
    for (int round = 0; round < 4; ++round) {
        std::vector<std::string> commands(30);
        for (std::string& command : commands)
            command = randomCommand();

        enterWithFile("speichern", "spiel.memo");
        const std::string answers = answersTo(commands);
        const std::string stateAfterwards = state();

        enter("neustart");
        enterWithFile("laden", "spiel.memo");
        ASSERT_EQ(answersTo(commands), answers) << "in round " << round;
        ASSERT_EQ(state(), stateAfterwards) << "in round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Values(1U, 4U, 6U, 8U, 10U, 12U));

} // namespace
} // namespace orvel
