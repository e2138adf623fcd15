/*
 * Checks that takeSnapshot lays a world out as a flat row of bytes and that restoreSnapshot puts
 * those bytes back. The first test pins each byte of a very small game, so a change in order or
 * width shows at its position. The second looks at the edges: flag sets whose last number falls
 * near a byte boundary, and an array with more cells than a byte can count. The layout depends on
 * the counts of the game, so a snapshot belongs to a world of the same game.
 */
#include "dosmachine/world/snapshot.hpp"

#include "dosmachine/loader/game_file.hpp"
#include "tests/support/kvz/game_builder.hpp"

#include <gmock/gmock.h>

namespace kvz {
namespace {

TEST(Snapshot, HasTheLayoutOfSaveFiles) {
    GameBuilder game;
    game.counts = {.generalCounters = 1,
                   .objectFlags = 1,
                   .roomFlags = 1,
                   .messageSlots = 1,
                   .byteVariables = 1,
                   .longintVariables = 1,
                   .objectVariables = 1,
                   .roomVariables = 1,
                   .verbVariables = 2,
                   .verbSnapshotOffset = 1,
                   .directionVariables = 2,
                   .symbols = 3,
                   .symbolVariables = 1};
    game.room(1, "Halle").flags({RoomFlag::Dark});
    game.movable(1, "Sand", Gender::Masculine)
        .at(Relation::In, 2)
        .state(State::On)
        .load(6, 7)
        .extraA(9)
        .extraB(8)
        .article(ArticleKind::Mass)
        .attribute(1, 14);
    game.scenery(2, "Wache", Gender::Feminine).flags({ObjectFlag::Person});
    game.variables.arrays.append({2, 1, 1, {}});
    game.variables.bytes[1] = 15;
    game.variables.VerbVariables[2] = 17;
    game.variables.symbols[1] = 18;
    game.variables.DirectionVariables[2] = 20;
    game.messageSlots[1] = MessageRef(24, 25);

    const auto change = [](World& world) {
        world.counters(CounterKind::General).store(1, 31);
        world.counters(CounterKind::Object).store(1, 32);
        world.counters(CounterKind::Room).store(1, 33);
        // Two different bytes reveal the byte order: the counter comes out low byte first in four
        // bytes, as 2, 1, 0, 0.
        world.TurnCounter = 0x0102;
        world.command.object1 = 16;
        world.command.verbNumber = Verb::Sit;
        world.command.direction = 19;
        world.command.preposition = Preposition::In;
        world.variables.arrays.find(1)->storage = {22, 23};
    };
    const auto world = LoadGameFile(game.bytes());
    change(*world);
    const StateSnapshot snapshot = takeSnapshot(*world);
    // A flag set is stored with one bit for each number: object 2 is a person, which gives 0b100,
    // and room 1 is dark, which gives 0b10. The scenery object has no record among the bytes and
    // appears through its flag.
    EXPECT_THAT(snapshot, testing::ElementsAreArray<int>({
                              31,    32,   33,                         // counters
                              2,     2,    5,  6,  7,  8,  9,  13, 14, // the movable object
                              15,    2,    1,  0,  0,  16, 1,  // byte, longint, object and room variable
                              17,    103,  18, 19, 20,         // verb, symbol and direction variables
                              0b100, 0b10,                     // flags
                              21,    19,   3,  22, 23, 24, 25, // command, array, slot
                          }));

    // Overwriting the world with zeros first makes sure that the later comparison depends on what
    // the restore writes, not on values that were still there.
    restoreSnapshot(*world, StateSnapshot(snapshot.size(), 0));
    EXPECT_EQ(std::ranges::count(takeSnapshot(*world), 0), snapshot.size() - 1)
        << "all but the verb constant";
    restoreSnapshot(*world, snapshot);
    EXPECT_EQ(takeSnapshot(*world), snapshot);
}

TEST(Snapshot, KeepsTheFlagsOfTheLastObjectAndRoomAndLongArrays) {
    // Numbers 0 to 7 fill one byte exactly, 8 and 64 are multiples of eight, and 9 comes just
    // after such a boundary.
    for (const Byte last : {7, 8, 9, 64}) {
        SCOPED_TRACE(+last);
        GameBuilder game;
        for (const Byte number : NumberRange(1, last)) {
            game.room(number, "Raum");
            game.movable(number, "Ding", Gender::Neuter);
        }
        game.variables.arrays.append({150, 2, 1, {}});
        const auto world = LoadGameFile(game.bytes());
        // The array has 150 * 2 = 300 cells, so 299 is the last. The reference is read again after
        // the restore, which therefore must write into the existing storage and not reallocate it.
        Byte& cell = world->variables.arrays.find(1)->storage.at(299);

        world->set(last, ObjectFlag::Seen);
        world->set(last, RoomFlag::Visited);
        cell = 1;
        const StateSnapshot snapshot = takeSnapshot(*world);
        world->set(last, ObjectFlag::Seen, false);
        world->set(last, RoomFlag::Visited, false);
        world->set(last, ObjectFlag::Handled);
        world->set(noObject, ObjectFlag::Handled);
        // Moves both the room number and its record away. The check of currentRoom() below makes
        // no further FindRoomRecord call, so the restore has to bring the record back as well.
        world->CurrentRoom = last;
        world->FindRoomRecord();
        cell = 2;

        restoreSnapshot(*world, snapshot);
        EXPECT_EQ(world->ObjectFlags[ObjectFlag::Seen], ByteSet{last});
        EXPECT_EQ(world->RoomFlags[RoomFlag::Visited], ByteSet{last});
        // Where the last number is 8 or 64, the snapshot does not cover number 0, and its later
        // flag outlives the restore. With 7 and 9 it is cleared.
        EXPECT_EQ(world->ObjectFlags[ObjectFlag::Handled], last % 8 == 0 ? ByteSet{noObject} : ByteSet{});
        EXPECT_EQ(world->currentRoom().number, startRoom);
        EXPECT_EQ(cell, 1);
    }
}

} // namespace
} // namespace kvz
