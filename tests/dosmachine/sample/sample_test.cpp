/*
 * Plays the sample game through to two endings, one won with a walkthrough file and one lost to
 * the clock.
 */
#include "examples/kvz/leuchtturm.hpp"
#include "tests/support/kvz/game_fixture.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace kvz {
namespace {

using testing::HasSubstr;
using testing::Not;

class Sample : public GameFixture {
protected:
    Sample() { game = leuchtturm::describeGame(); }
};

TEST_F(Sample, TheWalkthroughWinsWithAllPoints) {
    EXPECT_THAT(start(), HasSubstr("DAS FEUER VON MÖWENOOG"));
    std::ifstream walkthrough(WALKTHROUGH);
    std::string text;
    for (std::string line; std::getline(walkthrough, line);) {
        // The variable outlives the loop so that the last reply, with the score, can be checked
        // afterwards.
        text = play(line);
        ASSERT_EQ(world().parserState(), ParserState::Understood) << line << ": " << text;
        EXPECT_THAT(text, Not(HasSubstr("Fehler")));
    }
    EXPECT_THAT(text, HasSubstr("*** Ende *** Du hast 50 von 50 Punkten."));
    EXPECT_TRUE(world().quit);
}

TEST_F(Sample, TheBoatRunsAgroundAtEleven) {
    // From 22:58 the first wait passes quietly and the second brings the end.
    run(Code().op(Opcode::SetClock, Value(22), Value(58)));
    EXPECT_EQ(play("warte"), "Die Zeit vergeht.");
    EXPECT_THAT(play("warte", "e"), HasSubstr("Dänemark"));
    EXPECT_TRUE(world().quit);
}

} // namespace
} // namespace kvz
