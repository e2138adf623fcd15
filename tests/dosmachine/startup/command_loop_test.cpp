/*
 * Checks how options are parsed, how a game opens, and how the loop turns each input line into
 * commands, hooks and turns. A small game with two objects in the first room is altered by a test
 * before it starts. The tests then read the reply together with the world's counters, because a
 * command can print something and still not use up a turn.
 */
#include "dosmachine/startup/command_loop.hpp"

#include "tests/support/kvz/game_fixture.hpp"
#include "tests/support/kvz/german_base.hpp"

#include <gmock/gmock.h>

namespace kvz {
namespace {

using testing::ElementsAre;

class CommandLoop : public GameFixture {
protected:
    CommandLoop() {
        addGermanVerbs(game);
        game.movable(1, "Lampe", Gender::Feminine).in(startRoom);
        game.movable(2, "Buch", Gender::Neuter).in(startRoom);
    }

    // Starts the game anew, so that changes to the options between two calls take effect.
    std::array<Byte, 4> colours() {
        start();
        const Display& display = world().display;
        return {display.NormalColour, display.HighlightColour, display.StatusColour, display.WindowColour};
    }
};

TEST(Options, ShareArgumentsAndAddUp) {
    // The left margins add up as 12 + 1, since 0 counts as 1, and so does the missing number after
    // r. The later m overrides b, and what follows the file name is ignored.
    const Options options = ParseCommandLine({"-bl12dr", "-l0", "-cm", "turm", "-x"});
    EXPECT_EQ(options.LeftMargin, 13);
    EXPECT_EQ(options.RightMargin, 1);
    EXPECT_EQ(options.colours, ColourScheme::Monochrome);
    EXPECT_TRUE(options.DeterministicFlag);
    EXPECT_FALSE(options.TranscriptConvert);
    EXPECT_EQ(ParseCommandLine({"-l30", "-r30", "turm"}).RightMargin, 30);
}

TEST(Options, AddTheExtensionToANameWithoutOne) {
    // A dot in a folder name does not count as an extension.
    EXPECT_EQ(ParseCommandLine({"./spiele.alt/turm"}).GameFileName, "./spiele.alt/turm.krb");
    EXPECT_EQ(ParseCommandLine({"turm.v2"}).GameFileName, "turm.v2");
}

TEST_F(CommandLoop, ColoursComeFromTheGameOrAnOption) {
    game.display = {0x21, 0x4E, 0x30, 0x50};
    // The highlight keeps its own foreground but takes the background of the normal colour: 0x21
    // and 0x4E give 0x2E. A colour option replaces all four values.
    EXPECT_THAT(colours(), ElementsAre(0x21, 0x2E, 0x30, 0x50));
    options = ParseCommandLine({"-b", "x"});
    EXPECT_THAT(colours(), ElementsAre(0x17, 0x1F, 0x0F, 0x70));
    options = ParseCommandLine({"-s", "x"});
    EXPECT_THAT(colours(), ElementsAre(0x07, 0x0F, 0x17, 0x70));
    options = ParseCommandLine({"-m", "x"});
    EXPECT_THAT(colours(), ElementsAre(0x70, 0x7F, 0x0F, 0x07));
}

TEST_F(CommandLoop, TheOpeningDescribesTheFirstRoomOnce) {
    game.set(Register::MaxItems, 1);
    // Output that is switched off beforehand must not silence the opening.
    game.set(Register::OutputOff, 1);
    game.hook(Hook::Start, Code().print("/!T /$0304 /$0305 /$0306 /$0401"));
    EXPECT_EQ(start(), "20:15 8 80 50 -1 Halle <113>");

    game.room(2, "Hof");
    // Moving the player already describes the new room, so the loop must not describe it again.
    game.hook(Hook::Start, Code().movePlayer(2));
    EXPECT_EQ(start(), "Hof");
}

TEST_F(CommandLoop, SeveralObjectsShareOneTurn) {
    EXPECT_EQ(play("nimm alles"), "Lampe: <70> Buch: <70>");
    EXPECT_EQ(world().TurnCounter, 1);
    EXPECT_EQ(world().ObjectFlags[ObjectFlag::Handled], (ByteSet{1, 2}));
}

TEST_F(CommandLoop, AParseErrorDropsTheRestOfTheLineButRunsTheHook) {
    game.hook(Hook::AfterParsing, Code().print("/$030E"));
    // The hook prints 0 for the first command and 1 for the one that failed. Nothing follows, so
    // the last "warte" was dropped, and the failed command used no turn.
    EXPECT_EQ(play("warte. nimm xyz. warte"), "0 <195> <1> 1");
    EXPECT_EQ(world().TurnCounter, 1);
}

TEST_F(CommandLoop, TheHookAfterParsingCanCancelTheCommand) {
    // Stopping in the hook skips the command itself, so the lamp is not taken and no turn passes.
    game.hook(Hook::AfterParsing, Code().op(Opcode::SetPending, Text{"Du schläfst."}).stop());
    EXPECT_EQ(play("nimm lampe"), "Du schläfst.");
    EXPECT_EQ(world().TurnCounter, 0);
}

TEST_F(CommandLoop, ItIsTheLastObjectWhileThatIsPresent) {
    game.room(2, "Hof");
    game.rooms.at(startRoom).exit(north, 2);
    // The turn spent waiting names no object and must leave the reference to the book in place;
    // leaving the room clears it.
    play("u buch. warte");
    EXPECT_EQ(world().ItObject, 2);
    play("n");
    EXPECT_EQ(world().ItObject, noObject);
}

TEST_F(CommandLoop, QuittingWaitsAtTheClosingMessageAndClearsTheScreen) {
    std::string lastScreen;
    // Keeps the screen of the latest wait, because the closing message is gone once the game has
    // returned.
    terminal.onWait = [&](const Frame& frame) { lastScreen = frame.text(); };
    terminal.type("ende\njx ");
    Machine whole(game.bytes(), options, terminal);
    EXPECT_EQ(RunGame(whole), 0);
    EXPECT_FALSE(terminal.hasKeys());
    EXPECT_THAT(lastScreen, testing::EndsWith("<225>\n"));
    EXPECT_EQ(whole.cells.visibleText(), "");
}

} // namespace
} // namespace kvz
