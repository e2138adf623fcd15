/*
 * Checks single instructions and conditions by the numbers they have in bytecode, on a world of
 * two rooms and a few nested objects. Most tests run a short block and read the outcome from the
 * printed text, from a variable or from the world. Everything within one test shares the same
 * machine, so later rows and runs may depend on what earlier ones stored, and the order of the
 * cases is part of the test.
 */
#include "dosmachine/world/queries.hpp"
#include "tests/support/kvz/game_fixture.hpp"
#include "tests/support/kvz/german_base.hpp"

#include <gmock/gmock.h>

#include <limits>
#include <set>

namespace kvz {
namespace {

using testing::ElementsAre;

enum : RoomId { Hall = 1, Cellar, Underground };
// Table is the last real object. The classes Jewel and Treasure take the numbers behind it, and a
// walk through the objects has to end before them.
enum : ObjectId { Box = 1, Ring, Pearl, Boat, Table, Jewel, Treasure };

constexpr Value result = longintVariable(6);
constexpr Value other = longintVariable(7);
// Constants are counted from 1, in the order in which the constructor lists them.
constexpr Value lowest{OperandType::LongintConstant, 1};
constexpr Value minusOne{OperandType::LongintConstant, 2};
constexpr Value minusSeven{OperandType::LongintConstant, 3};
constexpr int lowestValue = std::numeric_limits<std::int32_t>::min();

// Opcodes and conditions stand here as numbers, since that is what game files hold.
template <typename... Parts>
Code op(const Parts&... parts) {
    return Code().op(parts...);
}

class Instructions : public GameFixture {
protected:
    // The pearl is part of the ring, the ring is in the box and the box is on the table in the
    // hall. Questions about holder, outermost holder and room therefore have different answers for
    // the pearl. The ring belongs to Treasure only by way of Jewel.
    Instructions() {
        using enum ObjectFlag;
        addGermanVerbs(game);
        game.room(Hall, "Halle").exit(down, Cellar);
        game.room(Cellar, "Keller").ofClass(Underground).exit(up, Hall);
        game.roomClass(Underground).flags({RoomFlag::Dark});
        game.movable(Box, "Kiste", Gender::Feminine)
            .at(Relation::On, Table)
            .flags({Container})
            .state(State::Open);
        game.movable(Ring, "Ring", Gender::Masculine).at(Relation::In, Box).load(2, 1).ofClass(Jewel);
        game.movable(Pearl, "Perle", Gender::Feminine).at(Relation::PartOf, Ring).load(3, 1).attribute(4, 0);
        game.movable(Boat, "Boot", Gender::Neuter).in(Cellar).flags({Vehicle});
        game.scenery(Table, "Tisch", Gender::Masculine).in(Hall);
        game.objectClass(Jewel).ofClass(Treasure);
        game.objectClass(Treasure);
        game.constants = {lowestValue, -1, -7};
        // The first array has 2 by 3 by 4 cells, numbered 0 to 23. In the second, the size 0
        // stands for 256.
        game.variables.arrays.append({2, 3, 4, {}});
        game.variables.arrays.append({0, 2, 1, {}});
        game.messages[1] = {{1, "eins"}, {2, "zwei"}, {3, "drei"}};
    }

    int valueOf(Value variable) { return OperandValue(world(), variable); }

    /// What `result`, which starts as -7, holds after the code.
    int resultOf(const Code& code, std::string_view keys = {}) {
        // Starting from -7 lets a row tell an instruction that left the variable alone from one
        // that stored 0.
        run(Code().assign(result, minusSeven).op(code), keys);
        return valueOf(result);
    }

    void expectResults(const std::vector<std::pair<Code, int>>& cases) {
        for (const auto& row : cases)
            EXPECT_EQ(resultOf(row.first), row.second) << "row " << &row - cases.data();
    }
};

TEST_F(Instructions, Arithmetic) {
    // Division rounds towards zero, so -7 by 2 gives -3 and leaves -1, and dividing by zero
    // changes nothing. The rows with the lowest number must wrap around: divided by -1 it stays as
    // it is, and with -1 added it becomes the highest. The last row chooses from an empty list and
    // keeps -7.
    expectResults({
        {op(4, result, Value(9)), 9},
        {op(5, result, Value(9)), 2},
        {op(6, result, Value(9)), -16},
        {op(7, result, Value(9)), -63},
        {op(8, result, Value(2)), -3},
        {op(9, result, Value(2)), -1},
        {op(8, result, Value(0)), -7},
        {op(9, result, Value(0)), -7},
        {op(58, result, Value(15)), 9},
        {op(59, result, Value(2)), -5},
        {op(21, result), 1},
        {op(22, result), 0},
        {op(4, result, lowest, 8, result, minusOne), lowestValue},
        {op(4, result, lowest, 5, result, minusOne), std::numeric_limits<std::int32_t>::max()},
        {op(15, result, 0), -7},
    });
    // A constant cannot be assigned to. The attempt is reported and the block goes on.
    EXPECT_EQ(run(Code().assign(lowest, 3).print("weiter")), "*** ungültige Zuweisung [5:1]*** weiter");
}

TEST_F(Instructions, Arrays) {
    const Value zero = 0;
    const Code third = op(Value(1), Value(2), Value(3));
    // The first index runs fastest, so this is cell 1 + 2*2 + 3*2*3 = 23, the last of the first
    // array.
    expectResults({
        {op(49, result, 1, third), 23},
        {op(48, 1, third, Value(42), 47, result, 1, third), 42},
        {op(4, result, cell(1, 23)), 42},
        {op(50, 1, Value(22), 3, Value(5), cell(1, 22), Value(7), 47, result, 1, third), 5},
        {op(49, result, 2, Value(4), Value(1), zero), 260},
        {op(48, 2, Value(4), Value(1), zero, Value(8), 4, result, cell(2, 4)), 8},
        {op(48, 3, third, Value(1), 50, 0, zero, 1, Value(1), 47, result, 3, third), 0},
    });
}

TEST_F(Instructions, QuestionsAboutTheWorld) {
    // The box holds one object, as the pearl counts as part of the ring, but the weight inside is
    // 2 + 3 = 5. A search for a flag that nobody has, or that does not exist, gives 0.
    expectResults({
        {op(34, result, Value(Hall), Value(down)), Cellar},
        {op(42, result, Value(Cellar), Value(Hall)), up},
        {op(35, result, Value(Pearl)), Ring},
        {op(40, result, Value(Pearl)), Table},
        {op(36, result, Value(Pearl)), Hall},
        {op(45, result, Value(Box)), 1},
        {op(46, result, Value(Box)), 5},
        {op(41, ObjectFlag::Container, result), Box},
        {op(41, ObjectFlag::Seen, result), 0},
        {op(41, 200, result), 0},
    });
}

TEST_F(Instructions, Conditions) {
    const auto test = [](Byte code, const auto&... parts) {
        return condition(ConditionCode{code}, parts...);
    };
    const Condition yes = equal(1, 1);
    const Condition no = equal(1, 2);
    // The first of each pair must hold and the second must not. Adding 128 to a condition's number
    // negates it, as 129 does with 1. Membership in a class goes through further classes but does
    // not include the thing itself, and an unknown condition such as 99 is false. The last pair
    // would give the opposite answers if the brackets were lost.
    const std::vector<std::pair<Condition, Condition>> trueAndFalse{
        {test(1, minusOne, 2, Value(0)), test(1, Value(1), 2, Value(1))},
        {test(1, Value(2), 3, Value(1)), test(1, Value(1), 3, Value(1))},
        {test(1, Value(1), 9, Value(1)), test(129, Value(1), 9, Value(1))},
        {test(2, Value(Ring), 2, Value(Box)), test(2, Value(Ring), 3, Value(Box))},
        {test(2, Value(Ring), 255, Value(9)), test(2, Value(Boat), 255, Value(9))},
        {test(2, Value(Boat), 254, Value(9)), test(2, Value(Ring), 254, Value(9))},
        {test(3, Value(Box), 2), test(3, Value(Box), 3)},
        {test(4, Value(Box), 11), test(4, Value(Box), 200)},
        {test(5, Value(1)), test(5, minusOne)},
        {test(6, Value(100)), test(6, Value(0))},
        {test(7, Value(Underground), 1), test(7, Value(Cellar), 1)},
        {test(8, Value(Ring), Treasure), test(8, Value(Ring), Ring)},
        {test(9, Value(Cellar), Underground), test(9, Value(77), Underground)},
        {test(10, Value(Jewel), Value(Treasure)), test(10, Value(Ring), Value(Table))},
        {test(11, Value(Pearl), Value(Table)), test(11, Value(Pearl), Value(Boat))},
        {test(12, Value(Verb::Undo)), test(12, Value(Verb::Take))},
        {test(13, Value(Pearl), 4), test(13, Value(Ring), 4)},
        {test(14, Value(Cellar)), test(14, Value(Underground))},
        {test(15, Value(Table)), test(15, Value(Boat))},
        {test(16, Value(0), Value(0)) && test(17, Value(0), Value(0)), test(99)},
        {(no && no) || yes, (yes || no) && no},
    };
    for (const auto& pair : trueAndFalse) {
        SCOPED_TRACE(&pair - trueAndFalse.data());
        EXPECT_EQ(resultOf(op(19, result, pair.first, 19, other, pair.second)), 1);
        EXPECT_EQ(valueOf(other), 0);
    }
}

TEST_F(Instructions, ChanceCoversItsRangeAndRepeatsInADeterministicGame) {
    // One run draws a number from -1 to 1, picks 5 or 9 and prints message 2 or 3. Both ends of
    // each range must turn up within 100 rounds, and "eins" never.
    const Code dice = op(12, result, minusOne, Value(1), 15, other, 2, Value(5), Value(9), 3, 1, 2, 3);
    const auto throws = [&] {
        start();
        std::vector<std::string> seen;
        for (int round = 0; round < 100; ++round) {
            seen.push_back(run(dice));
            seen.push_back(std::to_string(valueOf(result)));
            seen.push_back(std::to_string(valueOf(other)));
        }
        return seen;
    };
    const std::vector<std::string> first = throws();
    EXPECT_THAT(std::set(first.begin(), first.end()), ElementsAre("-1", "0", "1", "5", "9", "drei", "zwei"));
    // A fresh start must repeat the whole sequence of draws.
    EXPECT_EQ(throws(), first);
}

TEST_F(Instructions, ChangeObjectsRoomsAndTheClock) {
    // The pearl goes to the player and then changes places with the boat. Only the pearl counts as
    // handled, because the exchange does not mark the boat.
    run(op(10, Value(Pearl), 1, Value(withPlayer), 16, Value(Pearl), Value(Boat), 11, Value(Box), 4));
    EXPECT_TRUE(world().IsPlacedAt(Boat, withPlayer, Relation::Worn));
    EXPECT_TRUE(world().IsPlacedAt(Pearl, Cellar, Relation::Loose));
    EXPECT_EQ(world().ObjectFlags[ObjectFlag::Handled], ByteSet{Pearl});
    EXPECT_EQ(world().objects[Box].state, State::Locked);

    // The type of the operand decides whether a room's or an object's flag is set, so the same
    // number 5 goes into two separate sets.
    run(op(13, Value(OperandType::Room, 2), 5, 13, Value(RoomVariable::Current), 5, 13, Value(Boat), 5));
    // The box has no other side, and flags 65 and 0 are out of range, so these steps must leave
    // the sets as they are. Clearing flag 11 takes away Container.
    run(op(14, Value(OperandType::OtherSide, Box), 5, 14, Value(Box), 11, 13, Value(Box), 65, 13, Value(Box),
           0));
    EXPECT_EQ(world().RoomFlags[5], (ByteSet{Hall, Cellar}));
    EXPECT_EQ(world().ObjectFlags[5], ByteSet{Boat});
    EXPECT_FALSE(world().has(Box, ObjectFlag::Container));

    run(op(60, Value(1), 61, Value(2), 62, Value(3), 63, Value(4)));
    const PerTurnSets& sets = world().perTurn;
    EXPECT_THAT((std::array{sets.ForcedPresent, sets.ForcedVisible, sets.ForcedAbsent, sets.Unreachable}),
                ElementsAre(ByteSet{1}, ByteSet{2}, ByteSet{3}, ByteSet{4}));

    EXPECT_EQ(run(op(57, Value(Ring), 3, 4).print("/u&020")), "das Ring");
    // 7:50 and 1:20 make 9:10, and the last minute comes with opcode 75.
    EXPECT_EQ(run(op(24, Value(7), Value(50), 25, Value(1), Value(20), 75).print("/!T /$0401")), "09:11 1");
}

TEST_F(Instructions, MoveThePlayer) {
    EXPECT_EQ(run(op(1, 1, Value(Boat))), "4, 2 Keller (auf dem Boot) <113> <119>");
    run(op(1, 0, Value(Hall)));
    // The boat is a vehicle and travels with the player.
    EXPECT_EQ(RoomOf(world(), Boat), Hall);
    // The table is not, so the next move leaves it behind and must clear the support.
    world().SupportObject = Table;
    EXPECT_EQ(run(op(1, 0, Value(Cellar))), "Keller");
    EXPECT_EQ(world().SupportObject, noObject);
}

TEST_F(Instructions, AnnounceTheScore) {
    game.message(Message::PointsGained, "Plus /@.");
    game.message(Message::PointsLost, "Minus /@.");
    // A scoring point counts once, so its repetition adds and prints nothing.
    EXPECT_EQ(run(op(51, 1, 1, 33, 2, Value(1), 33, 2, Value(1))), "eins Plus 1 Punkt.");
    // Points for an object replace its earlier ones: going from 5 to 2 is reported as a loss of 3.
    EXPECT_EQ(run(op(53, Value(Ring), Value(5), 53, Value(Ring), Value(2))),
              "Plus 5 Punkte. Minus 3 Punkte.");
    // Scoring point 0 and room -1 do not exist and are ignored.
    EXPECT_EQ(run(op(33, 0, Value(9), 54, minusOne, Value(9))), "");
    EXPECT_EQ(run(Code().assign(Register::ScoreNotice, 0).op(54, Value(Cellar), Value(10))), "");
    // One for the scoring point, 2 for the ring and 10 for the cellar, which count although their
    // notice was off.
    EXPECT_EQ(TotalScore(world()), 13);
}

TEST_F(Instructions, Print) {
    EXPECT_EQ(run(op(20, 1, Value(3), 51, 1, 2, 52, 52, 255, 38, 55, 1, 1, 2, 1, 1)), "drei zwei --> eins");
    // 3F is hexadecimal for 63. The write to 64 must not spill over into it.
    EXPECT_EQ(run(op(56, 63, 1, Value(2), 56, 64, 1, Value(3)).print("/s3F.")), "zwei.");
    EXPECT_EQ(run(op(44, Value(Ring))), "<117>");
    EXPECT_EQ(run(op(43, result, present(result) && greater(result, Box)).print("/l1")),
              "einen Ring und eine Perle");
    // The list uses the variable as its counter and leaves it one past the last object, without
    // going on into the classes.
    EXPECT_EQ(valueOf(result), Table + 1);
}

TEST_F(Instructions, ChecksReportAndStop) {
    // The ring passes and lets the arrow print. The boat is in the other room, so the check prints
    // its message and stops before the second arrow.
    EXPECT_EQ(run(op(30, Value(Ring), 255, 30, Value(Boat), 255)), "--><30>");
    EXPECT_EQ(run(op(31, Value(Ring), 255)), "<33>");
    EXPECT_TRUE(world().aborted());
    // A failed check ends the command, but the sentence still counts as understood.
    EXPECT_EQ(world().parserState(), ParserState::Understood);
}

TEST_F(Instructions, WaitForKeys) {
    // The x is no answer and is skipped until a valid key comes.
    EXPECT_EQ(resultOf(op(32, result), "xj"), 1);
    EXPECT_EQ(resultOf(op(32, result), "n"), 0);
    // The result is the key's place in the list, counted in letters and not in bytes, and a
    // capital Ö matches the small one.
    EXPECT_EQ(resultOf(op(70, result, "aöb"), "xÖ"), 2);
    EXPECT_EQ(run(op(2, 1, 1, 72, 37, Value(1), Value(3), 2, 1, 2), "x \n"), "eins zwei");
    // A key left over would mean that one of the waits had been passed over.
    EXPECT_FALSE(terminal.hasKeys());
}

TEST_F(Instructions, ClearTheScreen) {
    const Frame& frame = machine().cells.frame();
    EXPECT_EQ(run(Code().print("alt/#").op(74).print("oben")), "oben");
    // Clearing keeps the status line. Opcode 74 goes on printing at the top, below that line, and
    // 73 in the bottom row.
    EXPECT_THAT(frame.rowText(1), testing::StartsWith(" Halle"));
    EXPECT_EQ(frame.rowText(3), "oben");
    EXPECT_EQ(run(Code().print("alt/#").op(73).print("unten")), "unten");
    EXPECT_EQ(frame.rowText(23), "unten");

    // Opcode 71 ends the program in the regular way, with code 0 and an empty screen, so the text
    // behind it is never printed.
    run(Code().print("alt").op(71).print("nie"));
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(frame.text(), "");
}

TEST_F(Instructions, AHookReadsANounPhraseOfItsOwn) {
    const Value article = local(0);
    const Value adjective = local(1);
    const Value listWord{OperandType::ListWord, ofTheCommand};
    game.listWords = {"rund", "ding"};
    // The adjective has to be the first list word and the noun the second. "rundes" has the wrong
    // ending after "das", so the condition fails, no object is set and the reply differs.
    game.hook(Hook::NounPhrase, op(65, 64, 66, Gender::Neuter, article, 67, Gender::Neuter, adjective, 1)
                                    .when(equal(article, 1) && equal(adjective, 1) && equal(listWord, 2),
                                          Code().assign(ObjectVariable::Object1, Pearl)));
    EXPECT_EQ(play("nimm das runde ding"), "<69>");
    EXPECT_EQ(play("nimm das rundes ding"), "<3>");
}

TEST_F(Instructions, ReadNumbers) {
    game.hook(Hook::Sentence,
              op(65, 68, result, other).print("/$0406 /$0407").op(69, result, other).print("/$0406 /$0407"));
    // Just the start of the reply is compared, because the game goes on to answer the sentence
    // itself.
    EXPECT_THAT(play("zwölf"), testing::StartsWith("12 1 0 0"));
    EXPECT_THAT(play("drei 4"), testing::StartsWith("3 2 34 1"));
}

} // namespace
} // namespace kvz
