/*
 * Checks how an operand, a pair of type and number, is read by OperandValue and written by
 * AssignOperand in a small world built in memory. The tables hold raw type and number bytes, which
 * operand() turns into operands. The result of AssignOperand tells whether the type can be
 * assigned at all, so a write to a place that does not exist still returns true and is then
 * dropped. Each test starts from a newly loaded world, but the rows within a test share it and run
 * in order.
 */
#include "dosmachine/world/operands.hpp"

#include "dosmachine/loader/game_file.hpp"
#include "tests/support/kvz/game_builder.hpp"

#include <gtest/gtest.h>

namespace kvz {
namespace {

// The types stand here as numbers, since that is what game files hold.
Operand operand(Byte type, Byte number) {
    return {OperandType{type}, number};
}

/// Object variable 10 holds object 2, byte variable 40 holds 2, and room variable 3 holds room 2.
std::unique_ptr<World> smallWorld() {
    GameBuilder game;
    game.room(1, "Halle");
    game.room(2, "Keller");
    game.movable(1, "Kiste", Gender::Feminine).at(Relation::On, 3);
    game.movable(2, "Ring", Gender::Masculine).at(Relation::In, 1).attribute(5, 1).attribute(5, 2);
    game.scenery(3, "Tisch", Gender::Masculine).in(2);
    game.constants = {-70000};
    game.counts.symbols = 10;
    game.variables.arrays.append({3, 1, 1, {}});
    game.variables.ObjectVariables[10] = 2;
    game.variables.bytes[40] = 2;
    game.variables.RoomVariables[3] = 2;
    return LoadGameFile(game.bytes());
}

class Operands : public testing::Test {
protected:
    // Must stay declared before the reference below: members are initialised in declaration order,
    // and the reference is bound by dereferencing this pointer.
    std::unique_ptr<World> loaded = smallWorld();
    World& world = *loaded;
};

TEST_F(Operands, ReadOnlyTypesRefuseAssignment) {
    struct Row {
        Byte type;
        Byte number;
        int value;
    };
    // Feeds the rows of types 39 to 41. Number 255 of type 39 reads the list index 6, and type 40
    // reads the word itself: its length 3 at number 0, 't' at 1, and 0 at 4, past the end.
    world.words.words = {{"tag"}};
    world.words.CurrentWord = 1;
    world.words.ListWordIndex = 6;
    // Type 41 takes the letter position from byte variable 40, which holds 2, hence the 'a' of
    // "tag". The game defines one constant, so constant 2 reads as 0 instead of failing.
    const std::vector<Row> rows{
        {0, 7, 7},     {1, 7, 7},  {2, 1, 1},      {2, 2, 2},    {2, 3, 3},     {2, 4, 3},     {2, 5, 1},
        {2, 6, 2},     {2, 7, 0},  {5, 1, -70000}, {5, 2, 0},    {6, 249, 249}, {6, 250, 251}, {8, 9, 9},
        {11, 9, 9},    {19, 9, 9}, {39, 4, 4},     {39, 255, 6}, {40, 0, 3},    {40, 1, 't'},  {40, 4, 0},
        {41, 40, 'a'}, {42, 9, 9}, {43, 2, 1},     {44, 10, 1},  {45, 2, 3},    {46, 10, 3},   {47, 1, 2},
        {48, 10, 2},   {63, 9, 9}, {192, 9, 9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << +row.type << ":" << +row.number);
        EXPECT_FALSE(AssignOperand(world, operand(row.type, row.number), 99));
        EXPECT_EQ(OperandValue(world, operand(row.type, row.number)), row.value);
    }
}

TEST_F(Operands, WritesLandInTheirPlace) {
    struct Row {
        Byte type;
        Byte number;
        const void* place;
    };
    const CommandSlots& command = world.command;
    const Variables& variables = world.variables;
    const ObjectRecord& ring = world.objects[2];
    // Types 33 and 34 meet in this counter, one naming 2 directly and the other through byte
    // variable 40. The object and room counters are reached in the same two ways, through object
    // variable 10 and room variable 3.
    const Byte* general = &world.counters(CounterKind::General)[2];
    const Byte* ofRing = &world.counters(CounterKind::Object)[2];
    const Byte* ofCellar = &world.counters(CounterKind::Room)[2];
    // High numbers name locals counted down from 255, under type 3, 7 or 9 alike: 254 is locals[1]
    // and 248 is locals[7], while 247 is still a byte variable. With 10 symbols declared, number
    // 11 of type 14 is symbols[1].
    const std::vector<Row> rows{
        {3, 247, &variables.bytes[247]},
        {3, 255, &variables.locals[0]},
        {7, 254, &variables.locals[1]},
        {9, 248, &variables.locals[7]},
        {7, 1, &command.object1},
        {7, 2, &command.object2},
        {7, 3, &command.object3},
        {7, 4, &command.addressee},
        {7, 5, &world.ItObject},
        {7, 6, &world.EnclosingObject},
        {7, 7, &world.eventObject},
        {7, 8, &world.SupportObject},
        {7, 9, &world.notedObject},
        {9, 1, &world.CurrentRoom},
        {9, 2, &world.eventRoom},
        {10, verbRecordCount + 1, &command.verbNumber},
        {10, verbRecordCount + 4, &variables.VerbVariables[4]},
        {14, 11, &variables.symbols[1]},
        {15, 33, &command.direction},
        {15, 34, &variables.DirectionVariables[2]},
        {17, 255, &command.preposition},
        {17, 254, &command.particle},
        {18, 255, &command.verbWord},
        {21, 2, &ring.state},
        {22, 10, &ring.state},
        {23, 2, &ring.weight},
        {24, 10, &ring.weight},
        {25, 2, &ring.size},
        {26, 10, &ring.size},
        {27, 2, &ring.extraB},
        {28, 10, &ring.extraB},
        {29, 2, &ring.extraB},
        {30, 10, &ring.extraB},
        {31, 2, &ring.extraB},
        {32, 10, &ring.extraB},
        {33, 2, general},
        {34, 40, general},
        {35, 2, ofRing},
        {36, 10, ofRing},
        {37, 2, ofCellar},
        {38, 3, ofCellar},
        {68, 2, &ring.attributes[0].value},
        {100, 10, &ring.attributes[1].value},
        {128, 0, &variables.arrays[1].storage[0]},
        {160, 40, &variables.arrays[1].storage[2]},
    };
    // Gives each row its own number, so a value left by an earlier row cannot pass. The first row
    // writes 357 and the byte keeps 357 - 256 = 101; the last writes 401 and keeps 145.
    int value = 100;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << +row.type << ":" << +row.number);
        EXPECT_TRUE(AssignOperand(world, operand(row.type, row.number), 256 + ++value));
        EXPECT_EQ(*static_cast<const Byte*>(row.place), value);
        EXPECT_EQ(OperandValue(world, operand(row.type, row.number)), value);
    }
}

TEST_F(Operands, WritesToWhatDoesNotExistAreDropped) {
    // The third column is what a read gives after 77 was written. Symbol 10 is a plain symbol and
    // reads as its own number, and cell 3 lies past the array's cells 0 to 2 and reads as 0.
    const std::vector<std::array<Byte, 3>> typeNumberValue{
        {10, verbRecordCount, verbRecordCount},
        {10, verbRecordCount + 5, verbRecordCount + 5},
        {14, 10, 10},
        {15, 31, 31},
        {15, 32, 0},
        {16, 5, 5},
        {17, 3, 3},
        {18, 3, 3},
        {33, 0, 0},
        {64, 2, 0},
        {128, 3, 0},
        {129, 0, 0},
        {4, 5, 0},
    };
    for (const auto& [type, number, value] : typeNumberValue) {
        SCOPED_TRACE(testing::Message() << +type << ":" << +number);
        EXPECT_TRUE(AssignOperand(world, operand(type, number), 77));
        EXPECT_EQ(OperandValue(world, operand(type, number)), value);
    }
}

TEST_F(Operands, SomeVariablesAreComputed) {
    const Operand turns = operand(4, 1);
    const Operand score = operand(4, 3);
    const Operand baseScore = operand(4, 4);
    const Operand lit = operand(3, 10);

    // The turn count wraps at 16 bits: 70000 - 65536 = 4464.
    AssignOperand(world, turns, 70000);
    EXPECT_EQ(OperandValue(world, turns), 4464);

    AssignOperand(world, baseScore, -1000);
    // The score adds the counters of all three kinds to the base score: -1000 + 1 + 20 + 200 =
    // -779.
    world.counters(CounterKind::General).store(16, 1);
    world.counters(CounterKind::Object).store(2, 20);
    world.counters(CounterKind::Room).store(2, 200);
    world.counters(CounterKind::Room).store(3, 99); // there is no such room
    EXPECT_EQ(OperandValue(world, score), -779);

    // The 7 is lost, because a read works the value out from the darkness of the room.
    AssignOperand(world, lit, 7);
    EXPECT_EQ(OperandValue(world, lit), 1);
    world.set(startRoom, RoomFlag::Dark);
    EXPECT_EQ(OperandValue(world, lit), 0);
}

} // namespace
} // namespace kvz
