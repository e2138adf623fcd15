/*
 * Checks the questions asked of a world: where an object is, whether it is present, visible or in
 * reach, whether it is dark, and where an exit leads, with the clock and the list words besides.
 * Place questions are answered by following holders upward from an object to a room, to the player
 * or to nothing. The tests therefore move the coin, lamp or chest with PlaceObject and ask again,
 * and the order of changes within a test matters because they build on each other.
 */
#include "dosmachine/world/queries.hpp"

#include "dosmachine/loader/game_file.hpp"
#include "dosmachine/world/changes.hpp"
#include "tests/support/kvz/game_builder.hpp"

#include <gtest/gtest.h>

namespace kvz {
namespace {

// Rooms and objects are numbered separately, so Tower and Chest are both 3. The relation settles
// which is meant: Loose goes with a room or the player, the other relations with an object.
enum : RoomId { Hall = 1, Cellar, Tower };
enum : ObjectId { Coin = 1, Lamp, Chest, Case, Guard, Table, Moon, Heavenly };

std::unique_ptr<World> castle() {
    using enum ObjectFlag;
    GameBuilder game;
    // North holds a text instead of a room, east and down both lead to the cellar, and no exit
    // leads to the tower. The tests of exits and of the next room depend on this.
    game.room(Hall, "Halle").exit(north, "Nein.").exit(east, Cellar).exit(down, Cellar);
    game.room(Cellar, "Keller").flags({RoomFlag::Dark});
    game.room(Tower, "Turm");
    game.movable(Coin, "Münze", Gender::Feminine).in(Hall).load(1, 1);
    game.movable(Lamp, "Lampe", Gender::Feminine).in(Tower).flags({Light}).state(State::On).load(4, 1);
    game.movable(Chest, "Truhe", Gender::Feminine)
        .in(Hall)
        .flags({Container})
        .state(State::Closed)
        .load(9, 9);
    game.movable(Case, "Vitrine", Gender::Feminine).in(Hall).flags({OpenToView}).state(State::Locked);
    game.movable(Guard, "Wache", Gender::Feminine).in(Hall).flags({Person});
    game.scenery(Table, "Tisch", Gender::Masculine).in(Hall);
    game.scenery(Moon, "Mond", Gender::Masculine).in(Hall).flags({OutOfReach});
    game.objectClass(Heavenly).flags({OutOfReach});
    game.listWords = {"rot", "blau", "rot"};
    auto world = LoadGameFile(game.bytes());
    world->FindRoomRecord();
    return world;
}

class Queries : public testing::Test {
protected:
    std::unique_ptr<World> loaded = castle();
    World& world = *loaded;
};

TEST_F(Queries, PlaceDecidesPresenceReachAndRoom) {
    struct Row {
        Byte holder;
        Relation relation;
        bool present;
        Reach reach;
        RoomId room;
    };
    // Presence and reach are separate answers. In the locked but see-through case the coin is
    // present yet shut away, and under the table it is not present yet counts as reachable. A
    // closed chest shuts away what is in it, not what is on it.
    const std::vector<Row> rows{
        {Hall, Relation::Loose, true, Reach::Reachable, Hall},
        {Tower, Relation::Loose, false, Reach::Reachable, Tower},
        {withPlayer, Relation::Loose, true, Reach::Reachable, 0},
        {withPlayer, Relation::Worn, true, Reach::Reachable, 0},
        {Guard, Relation::Worn, false, Reach::WornBySomeone, Hall},
        {Chest, Relation::In, false, Reach::ShutAway, Hall},
        {Chest, Relation::On, true, Reach::Reachable, Hall},
        {Case, Relation::In, true, Reach::ShutAway, Hall},
        {Table, Relation::Under, false, Reach::Reachable, Hall},
        {Table, Relation::Behind, false, Reach::Reachable, Hall},
        {Moon, Relation::PartOf, true, Reach::Distant, Hall},
        {Heavenly, Relation::On, true, Reach::DistantClass, 0},
        {Lamp, Relation::PartOf, false, Reach::Reachable, Tower},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(&row - rows.data());
        world.PlaceObject(Coin, row.holder, row.relation);
        EXPECT_EQ(ObjectPresent(world, Coin), row.present);
        // RoomOf gives 0 for what the player carries, so such a coin is present for the player but
        // not for the hall.
        EXPECT_EQ(ObjectPresentFor(world, Coin, Hall), row.present && row.room == Hall);
        EXPECT_EQ(ReachKind(world, Coin), row.reach);
        EXPECT_EQ(RoomOf(world, Coin), row.room);
    }
}

TEST_F(Queries, BytecodeCanOverrulePlaces) {
    world.perTurn.ForcedPresent = {Lamp, Coin};
    world.perTurn.ForcedVisible = {Moon};
    // The coin is now in both the present and the absent set, and absence wins.
    world.perTurn.ForcedAbsent = {Coin};
    world.perTurn.Unreachable = {Table};
    EXPECT_TRUE(ObjectPresent(world, Lamp));
    EXPECT_FALSE(ObjectPresent(world, Coin));
    EXPECT_EQ(ReachKind(world, Moon), Reach::Reachable);
    EXPECT_EQ(ReachKind(world, Table), Reach::Marked);
    EXPECT_TRUE(ObjectPresent(world, playerObject));
    EXPECT_FALSE(ObjectPresent(world, numberObject));
}

TEST_F(Queries, ABurningLampLightsADarkRoom) {
    world.PlaceObject(Coin, Cellar, Relation::Loose);
    EXPECT_TRUE(IsRoomDark(world, Cellar));
    EXPECT_FALSE(ObjectPresentNextRoom(world, Coin));
    EXPECT_FALSE(ObjectPresentNextRoom(world, Lamp)) << "no exit leads to the tower";

    // The lamp is switched on, so placing it here lights the cellar and the coin can be noticed
    // from the next room.
    world.PlaceObject(Lamp, Cellar, Relation::Loose);
    EXPECT_FALSE(IsRoomDark(world, Cellar));
    EXPECT_TRUE(ObjectPresentNextRoom(world, Coin));

    world.CurrentRoom = Cellar;
    EXPECT_TRUE(ObjectVisible(world, Coin));
    world.PlaceObject(Lamp, withPlayer, Relation::Loose);
    // With the lamp off, the coin on the floor is gone, but the carried lamp itself can still be
    // seen.
    world.objects[Lamp].state = State::Off;
    EXPECT_TRUE(IsDark(world));
    EXPECT_FALSE(ObjectPresent(world, Coin));
    EXPECT_TRUE(ObjectVisible(world, Lamp));

    // On the carried lamp the coin counts as present even in the dark, though it stays invisible.
    world.PlaceObject(Coin, Lamp, Relation::On);
    EXPECT_TRUE(ObjectPresent(world, Coin));
    EXPECT_FALSE(ObjectVisible(world, Coin));
}

TEST_F(Queries, AShutContainerIsThePlayersWholeWorld) {
    world.PlaceObject(Coin, Chest, Relation::In);
    // The player is on the coin, inside the closed chest. FindEnclosingObject climbs from the coin
    // and stores what it finds in the world, so it has to run after the coin is placed and before
    // the questions below.
    world.SupportObject = Coin;
    FindEnclosingObject(world, Coin);
    EXPECT_TRUE(ObjectPresent(world, Chest));
    EXPECT_TRUE(ObjectPresent(world, Coin));
    EXPECT_FALSE(ObjectPresent(world, Table));
    EXPECT_EQ(LocationTitle(world) + PlaceSuffix(world), "In /b&032 (/i /b&012)");

    EXPECT_FALSE(IsDark(world));
    // The inside of the chest is not dark by itself. It becomes dark once the chest is marked as a
    // light that is not on.
    world.set(Chest, ObjectFlag::Light);
    world.objects[Chest].state = State::Off; // or it would be its own lamp
    EXPECT_TRUE(IsDark(world));
}

TEST_F(Queries, WalksEndWhenObjectsHoldEachOther) {
    world.objects[Chest].state = State::Open;
    world.PlaceObject(Coin, Lamp, Relation::On);
    world.PlaceObject(Lamp, Chest, Relation::In);
    // The coin's 1 and the lamp's 4 make 5; the chest's own 9 is not part of what it contains.
    EXPECT_EQ(SumContainedWeight(world, Chest), 5);

    // Chest and lamp now hold each other, so climbing from the coin never arrives at a room. The
    // queries have to end by themselves: the sum counts nothing twice, and the room is 0.
    world.PlaceObject(Chest, Lamp, Relation::On);
    EXPECT_EQ(SumContainedWeight(world, Chest), 5);
    EXPECT_FALSE(ObjectPresent(world, Coin));
    EXPECT_FALSE(ObjectPresentFor(world, Coin, Hall));
    EXPECT_NE(ReachKind(world, Coin), Reach::Reachable);
    EXPECT_EQ(RoomOf(world, Coin), 0);
    EXPECT_FALSE(holds(world, Table, Coin));
    FindEnclosingObject(world, Coin);
    EXPECT_EQ(world.EnclosingObject, noObject);
    MarkSiblings(world, Coin);
    EXPECT_EQ(world.ObjectFlags[ObjectFlag::LeftBehind], (ByteSet{Coin, Lamp, Chest}));
}

TEST_F(Queries, ExitsLeadToRoomsOnly) {
    EXPECT_EQ(RoomExit(world, Hall, down), Cellar);
    EXPECT_EQ(RoomExit(world, Hall, north), 0);
    EXPECT_EQ(RoomExit(world, Hall, 200), 0);
    EXPECT_EQ(RoomExit(world, 9, down), 0);
    // Down leads to the cellar as well, yet a single direction comes back, and it is east.
    EXPECT_EQ(ExitDirectionTo(world, Hall, Cellar), east);
    EXPECT_EQ(ExitDirectionTo(world, Hall, Tower), 0);
}

TEST_F(Queries, TheClockPassesMidnight) {
    world.set(Register::Hours, 23);
    world.set(Register::Minutes, 50);
    // 50 + 15 = 65 minutes leaves 5 and carries an hour, which takes 23 to 0.
    AdvanceClock(world, 0, 15);
    EXPECT_EQ(FormatClock(world), "00:05");
}

TEST_F(Queries, TheLastEqualListWordWins) {
    world.words.words = {{"rot"}, {"lila"}};
    // The loop steps through words 1, 2 and 3. "rot" matches list entries 1 and 3 and gives 3;
    // "lila" matches none and gives 4, one more than the list is long; past the last word the
    // result is 0. The word lengths happen to be 3, 4 and 0 too, so one number serves both checks.
    for (const int expected : {3, 4, 0}) {
        ++world.words.CurrentWord;
        MatchListWord(world);
        EXPECT_EQ(world.words.ListWordIndex, expected);
        EXPECT_EQ(world.reg(Register::WordLength), expected);
    }
}

} // namespace
} // namespace kvz
