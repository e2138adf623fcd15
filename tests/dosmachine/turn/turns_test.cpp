/*
 * Plays whole commands through the machine and checks what surrounds them: followers, clock,
 * daemons, hooks, the end of the game, undo, restart and saved games. play takes the command and,
 * where questions follow, the keys that answer them, and returns the text shown. Messages that the
 * game does not define appear as their number in angle brackets. Game data is changed before
 * start() or the first command, and a later start() gives a new machine for the same game. The
 * save tests change bytes of a real file and load it back.
 */
#include "tests/support/kvz/game_fixture.hpp"
#include "tests/support/kvz/german_base.hpp"
#include "tests/support/resource_limits.hpp"

#include <gmock/gmock.h>

#include <random>

namespace kvz {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

enum : RoomId { Hall = 1, Yard, Cellar };
enum : ObjectId { Lamp = 1, Door, Bomb, Wall, Sky, Torch };

class Turn : public GameFixture {
protected:
    Turn() {
        addGermanVerbs(game);
        game.room(Hall, "Halle").exit(north, Yard).exit(down, Cellar);
        game.room(Yard, "Hof").exit(south, Hall);
        game.room(Cellar, "Keller").flags({RoomFlag::Dark}).exit(up, Hall);
        game.movable(Lamp, "Lampe", Gender::Feminine).in(Hall);
        // The door belongs to two rooms: it lies in the hall, and extraB names the yard.
        game.movable(Door, "Tür", Gender::Feminine)
            .in(Hall)
            .extraB(Yard)
            .flags({ObjectFlag::Passage, ObjectFlag::Unlisted});
        // Any command on the bomb loses the game before it takes effect, a short way to the menu.
        game.movable(Bomb, "Bombe", Gender::Feminine).in(Hall).on(Event::Before, Code().op(Opcode::Lose));
        game.scenery(Wall, "Mauer", Gender::Feminine).in(Hall).load(Yard, 0);
        // Hall and yard are both without the Dark flag, and the sky is expected in both of them.
        game.scenery(Sky, "Himmel", Gender::Masculine).in(Yard).extraA(128 + toByte(RoomFlag::Dark));
        game.scenery(Torch, "Fackel", Gender::Feminine)
            .in(Cellar)
            .flags({ObjectFlag::Light})
            .state(State::Off);
        game.multiRoomScenery = {Wall};
        game.flagRoomScenery = {Sky};
        // /@ names the command that is taken back, so the tests can see which turn was undone.
        game.message(Message::Undone, "Zurück: /@.");
    }

    std::array<Byte, 3> followers() {
        return {world().objects[Door].holder, world().objects[Wall].holder, world().objects[Sky].holder};
    }

    bool carried(ObjectId object) { return world().IsPlacedAt(object, withPlayer, Relation::Loose); }
};

TEST_F(Turn, FollowersComeAlongAndTheClockRuns) {
    using Rooms = std::array<Byte, 3>;
    game.set(Register::MinutesPerTurn, 20);
    EXPECT_EQ(followers(), (Rooms{Hall, Hall, Hall}));
    EXPECT_EQ(world().TurnCounter, 0);
    play("n");
    EXPECT_EQ(followers(), (Rooms{Yard, Yard, Yard}));
    play("s. r");
    // The player is in the cellar now. None of the three belongs there, so they stay where they
    // were in the hall.
    EXPECT_EQ(followers(), (Rooms{Hall, Hall, Hall}));
    // The torch is missing from the set: it is off, and the cellar is dark.
    EXPECT_EQ(world().ObjectFlags[ObjectFlag::Seen], (ByteSet{Lamp, Door, Bomb, Wall, Sky}));
    EXPECT_EQ(print("/$0401 /!T"), "3 21:35");
}

TEST_F(Turn, AStoppedCommandKeepsTheTurnHookButNoDaemonFromRunning) {
    game.hook(Hook::EveryTurn, Code().print("Tick."));
    EXPECT_EQ(play("warte"), "<195> Tick.");
    EXPECT_EQ(play("nimm mauer"), "<62>");
    EXPECT_EQ(play("punkte"), "<210>");

    // refuse stops a command, but in a daemon it must not keep the next daemon from running.
    game.daemon(10, Code().refuse("Eins."));
    game.daemon(12, Code().print("Zwei."));
    start();
    EXPECT_EQ(play("nimm mauer"), "<62> Eins. Zwei. Tick.");
}

TEST_F(Turn, ADaemonCanEndTheGame) {
    game.hook(Hook::EveryTurn, Code().print("Tick."));
    game.daemon(10, Code().when(verbIs(Verb::Wait), Code().op(Opcode::End)));
    game.daemon(11, Code().print("Zwei."));
    // Neither the second daemon nor the turn hook prints anything once the first daemon has ended
    // the game.
    EXPECT_EQ(play("warte"), "<195> <220> <210>");
    EXPECT_TRUE(world().quit);
}

TEST_F(Turn, ALostGameOffersWaysOn) {
    play("nimm lampe");
    // Escape shows "-" and brings the menu question <226> again, x is passed over, and z undoes.
    // The lamp was taken a turn earlier and stays in hand.
    EXPECT_EQ(play("nimm bombe", "\x1b"
                                 "xz"),
              "<221> <210> <226> - <226> Z Zurück: die Lampe nehmen.");
    EXPECT_TRUE(carried(Lamp));

    play("speichern", "a\n");
    play("nimm bombe", "n");
    EXPECT_FALSE(carried(Lamp));
    // The first l asks for a file that does not exist, which leads back to the menu. The second
    // loads A.SAV, saved with the lamp in hand.
    EXPECT_THAT(play("nimm bombe", "lfehlt\nla\n"),
                HasSubstr("Vorgang abgebrochen. <226> L Spielstand erfolgreich"));
    EXPECT_TRUE(carried(Lamp));

    EXPECT_FALSE(world().quit);
    play("nimm bombe", "e");
    EXPECT_TRUE(world().quit);
}

TEST_F(Turn, TheGameOverHookCanKeepTheMenuAway) {
    // Setting the register back to Playing is what keeps the menu away, and the next command works
    // as usual.
    game.hook(Hook::GameOver, Code().assign(Register::GameOver, GameOver::Playing).refuse("Nur ein Traum."));
    EXPECT_EQ(play("nimm bombe"), "Nur ein Traum.");
    EXPECT_EQ(play("nimm lampe"), "<60>");
}

TEST_F(Turn, UndoNamesTheCommandAndGoesBackTwelveTurns) {
    EXPECT_EQ(play("zurück"), "<207>");
    // Asking for the score is not a turn, so the first undo takes back the walk north.
    play("nimm lampe. n. punkte");
    EXPECT_THAT(play("zurück"), StartsWith("Zurück: nach Norden gehen. Halle"));
    EXPECT_EQ(play("zurück"), "Zurück: die Lampe nehmen.");
    EXPECT_FALSE(carried(Lamp));

    // One turn more than undo can hold: 13 turns less 12 undone leave a turn counter of 1.
    for (int turn = 0; turn < 13; ++turn)
        play("warte");
    for (int turn = 0; turn < 12; ++turn)
        EXPECT_EQ(play("zurück"), "Zurück: warten.");
    EXPECT_EQ(play("zurück"), "<207>");
    EXPECT_EQ(world().TurnCounter, 1);
}

TEST_F(Turn, RestartPlaysTheOpeningAgainAndNoOtherVerb) {
    game.hook(Hook::Start, Code().print("Anfang /*7"));
    game.verbs.at(Verb::Restart).code(Code().print("Neu."));
    // A verb just past the regular ones and without a name. Its code must not run during the
    // restart.
    game.verb(Verb{verbRecordCount}, "").code(Code().print("Falsch."));
    const std::string opening = start();
    play("nimm lampe. n");
    run(Code().score(1, 5).print("/*9"));
    EXPECT_EQ(play("neustart", "j"), opening + " Neu.");
    // Footnote 7 of the opening is [1] again and 9 is forgotten, so 8 becomes [2]. Score and turns
    // are back at 0.
    EXPECT_EQ(print("/$0401 /$0403 /!T /*8"), "0 0 20:16 [2]");
    EXPECT_FALSE(carried(Lamp));
    EXPECT_EQ(play("zurück"), "<207>");
}

TEST_F(Turn, UndoAndLoadGiveBackEveryStateOfRandomPlay) {
    const Words commands{"n", "s", "r", "h", "nimm lampe", "lege lampe hin", "warte", "u mauer"};
    // What the commands themselves leave in the registers differs after undo and load.
    const auto state = [this] {
        // A count of 0 keeps the variables out of the snapshot. The real counts must be put back
        // before the next command is played.
        const Counts counts = world().counts;
        world().counts.byteVariables = world().counts.longintVariables = world().counts.objectVariables = 0;
        const ScopedValue<CommandSlots> command(world().command, CommandSlots());
        StateSnapshot snapshot = takeSnapshot(world());
        world().counts = counts;
        return snapshot;
    };
    // The file exists from the start, so every save asks about overwriting and the same keys
    // "a\nj" fit each round.
    folder.write("A.SAV", "");
    // With a fixed seed the standard prescribes the same numbers everywhere, and taking the
    // remainder avoids distributions, whose results differ between libraries.
    std::mt19937 random(1);
    for (int round = 0; round < 60; ++round) {
        const std::string& command = commands[random() % commands.size()];
        const StateSnapshot before = state();
        const int turn = world().TurnCounter;
        play(command);
        // A command that took no turn leaves nothing to undo, and undo would go back to an earlier
        // one.
        if (world().TurnCounter == turn)
            continue;
        const StateSnapshot after = state();
        // The save holds the state after the command. Undo must give the state before it, and
        // loading the later one again, from which the next round goes on.
        play("speichern", "a\nj");
        play("zurück");
        ASSERT_EQ(state(), before) << command;
        play("laden", "a\n");
        ASSERT_EQ(state(), after) << command;
    }
}

class SaveFile : public Turn {
protected:
    /// Saves as A.SAV with the lamp in hand, then puts it down.
    std::string saveWithLamp() {
        play("nimm lampe");
        EXPECT_EQ(play("speichern", "a\n"), "Spielstand erfolgreich abgespeichert.");
        // With the lamp down, a successful load shows in the lamp being carried again.
        play("lege lampe hin");
        return folder.read("A.SAV");
    }

    std::string load(const std::string& bytes) {
        folder.write("B.SAV", bytes);
        return play("laden", "b\n");
    }
};

TEST_F(SaveFile, IsLoadedIntoANewMachine) {
    game.header.name = "Ein Name von mehr als zwanzig Zeichen";
    game.verbs.at(Verb::Save).code(Code().print("Gespeichert."));
    play("nimm lampe. n");
    play("speichern", "a\n");
    const std::string file = folder.read("A.SAV");
    EXPECT_THAT(file, StartsWith("Ein Name von mehr al\x10\3\3\x40\x08"));
    // Twenty characters of the name, five bytes of layout, the snapshot and five closing bytes.
    EXPECT_EQ(file.size(), 20 + 5 + ComputeSnapshotSize(world()) + 5);

    start();
    play("warte");
    // Opens a footnote that the saved game does not know. After loading, footnote 8 is [1], so the
    // loaded list has replaced this one.
    print("/*7");
    EXPECT_EQ(load(file), "Spielstand erfolgreich geladen. Hof");
    EXPECT_TRUE(carried(Lamp));
    EXPECT_EQ(print("/$0401 /*8"), "3 [1]");
    // Loading empties the undo history, including the turn waited before it.
    EXPECT_EQ(play("zurück"), "<207>");
}

TEST_F(SaveFile, PassesItsCheckWhenTheLightHasChanged) {
    play("r");
    // Lights the torch by code, outside any command, so the light changes after the last turn and
    // before the save.
    run(Code().setState(Torch, State::On));
    play("speichern", "a\n");
    start();
    EXPECT_THAT(play("laden", "a\n"), StartsWith("Spielstand erfolgreich geladen."));
}

TEST_F(SaveFile, IsOverwrittenOnlyWithConsent) {
    const std::string first = saveWithLamp();
    const std::string question = "Diese Datei gibt es bereits. Soll sie überschrieben werden?[J/N] ";
    EXPECT_EQ(play("speichern", "\x1b"), "Vorgang abgebrochen.");
    EXPECT_EQ(play("speichern", "a\nn"), question + "NEIN. Vorgang abgebrochen.");
    EXPECT_EQ(folder.read("A.SAV"), first);
    EXPECT_EQ(play("speichern", "a\nj"), question + "JA. Spielstand erfolgreich abgespeichert.");
    // The lamp has been put down since the first save, so a file really written anew must differ.
    EXPECT_NE(folder.read("A.SAV"), first);
}

TEST_F(SaveFile, SurvivesAWriteThatFailsMidway) {
    const std::string first = saveWithLamp();
    std::string report;
    {
        // Ten bytes are fewer than the file needs, so writing breaks off partway. The block ends
        // the limit before the old file is read and compared.
        const FileSizeLimit limit(10);
        report = play("speichern", "a\nj");
    }
    EXPECT_THAT(report, testing::EndsWith("Fehler beim Schreiben. Vorgang abgebrochen."));
    EXPECT_EQ(folder.read("A.SAV"), first);
}

TEST_F(SaveFile, ThatIsMissingForeignOrShortLeavesTheGameAlone) {
    const std::string file = saveWithLamp();
    EXPECT_EQ(play("laden", "\x1b"), "Vorgang abgebrochen.");
    EXPECT_EQ(play("laden", "x\n"),
              "Fehler beim Lesen. Vermutlich existiert die Datei nicht. Vorgang abgebrochen.");
    std::string otherLayout = file;
    // Changes the last of the five layout bytes behind the name.
    ++otherLayout[game.header.name.size() + 4];
    // In order: an empty file, another game's name, another layout, and a file one byte short.
    for (const std::string& bytes :
         {std::string(), "X" + file.substr(1), otherLayout, file.substr(0, file.size() - 1)})
        EXPECT_EQ(load(bytes), "Fehler beim Lesen: Falsches Dateiformat. Vorgang abgebrochen");
    EXPECT_FALSE(carried(Lamp));
    // A refused load must keep the undo history too.
    EXPECT_EQ(play("zurück"), "Zurück: die Lampe hinlegen.");
}

TEST_F(SaveFile, ThatWasManipulatedEndsTheProgram) {
    const std::string file = saveWithLamp();
    const auto changed = [&](std::size_t position) {
        std::string bytes = file;
        ++bytes.at(position);
        return bytes;
    };
    // The last byte of the snapshot, just before the five closing bytes. A change here still
    // loads.
    const std::size_t lastSlot = file.size() - 6;
    load(changed(lastSlot));
    EXPECT_FALSE(exitCode);

    // Offsets follow the file's layout: the name, five bytes, then the snapshot. They have to move
    // along when the snapshot or the objects of this game change.
    const std::size_t counters = game.header.name.size() + 5;
    const std::size_t lampsHolder = counters + 16 + 3 + 3;
    const std::size_t outputOff = lampsHolder + 3 * 8 + 10;
    for (const std::size_t position : {counters, lampsHolder, outputOff, file.size() - 1}) {
        EXPECT_EQ(load(changed(position)),
                  "Fehler beim Lesen. Datei vermutlich manipuliert. Programm abgebrochen.");
        EXPECT_EQ(exitCode, 1);
    }
}

} // namespace
} // namespace kvz
