/*
 * Runs hand-built bytecode and checks how the interpreter branches, loops, calls, stops and
 * recovers. Code assembles the blocks, run returns what they print, and variables such as i and
 * sum keep their values from one run to the next within a test, which several expectations rely
 * on. Later tests feed it broken, endless and random blocks: a malformed one must end quietly by
 * itself, endless nesting must end the program, and a loop must stay open to interruption.
 */
#include "dosmachine/startup/command_loop.hpp"
#include "tests/support/kvz/game_fixture.hpp"

#include <gmock/gmock.h>

#include <random>

namespace kvz {
namespace {

constexpr Value i = byteVariable(40);
constexpr Value sum = longintVariable(6);
// The 28 is hexadecimal for the 40 of i, so the two have to change together.
constexpr std::string_view showI = "/$0328";
constexpr std::string_view overflow = "[Fatal: Ueberlauf des Stapelspeichers]";

Code say(std::string_view text) {
    return Code().print(text);
}

class ControlFlow : public GameFixture {
protected:
    int valueOf(Value variable) { return OperandValue(world(), variable); }
};

TEST_F(ControlFlow, BranchesAndLoopsNest) {
    // The loop leaves i one past its end, at 5, where the next run picks it up. That one leaves 8,
    // so the second WHILE never starts, while REPEAT runs its body before it tests and prints 8
    // and 9.
    const Code parity = Code().when(equal(i, 2), say("zwei"), Code().when(equal(i, 3), say("drei")));
    EXPECT_EQ(run(Code().forEach(i, 1, 4, Code().print(showI).op(parity))), "1 2 zwei 3 drei 4");
    EXPECT_EQ(run(Code().whileTrue(less(i, 8), say(showI).add(i, 1)).whileTrue(less(i, 8), say("nie"))),
              "5 6 7");
    EXPECT_EQ(run(Code().repeatUntil(say(showI).add(i, 1), greater(i, 9)).print("aus")), "8 9 aus");
    EXPECT_EQ(run(Code().forEach(i, 1, 9, say(showI).op(Opcode::Leave)).print("aus")), "1 aus");
}

TEST_F(ControlFlow, ForKnowsItsBounds) {
    // The start value is assigned even though the body never runs.
    EXPECT_EQ(run(Code().forEach(i, 3, 2, say("nie")).print(showI)), "3");
    // i is a byte, so 255 is its last value. The loop must notice the end before counting on, or i
    // would wrap to 0 and never pass the bound.
    run(Code().forEach(i, 1, 255, Code().add(sum, 1)));
    EXPECT_EQ(valueOf(sum), 255);
}

TEST_F(ControlFlow, CaseTakesLabelsRangesAndOtherwise) {
    // In the second list 3, 3, 5 covers 3 to 5, while 1 and 9 stand for themselves. So 2, 6 and 8
    // match nothing.
    std::vector<Alternative> alternatives{{{0, 7}, say("a")}, {{1, 3, 3, 5, 9}, say("b")}};
    // Each turn without a match must close the CASE, or the loop would lose its own entry.
    EXPECT_EQ(run(Code().forEach(i, 0, 30, Code().choose(i, alternatives)).print(showI)), "a b b b b a b 31");
    // An alternative without labels takes whatever the others left over.
    alternatives.push_back({{}, say("-")});
    EXPECT_EQ(run(Code().forEach(i, 0, 8, Code().choose(i, alternatives))), "a b - b b b - a -");
}

TEST_F(ControlFlow, AStopEndsItsBlockAndKeepsOthersFromStarting) {
    game.hook(20, say("innen").stop().print("nie"));
    // Hook 99 has no code and is passed over. The stop ends just the block of hook 20, so the
    // caller still prints "weiter", but from then on no new block starts and the second call stays
    // silent.
    EXPECT_EQ(run(Code().callHook(99).callHook(20).print("weiter").callHook(20)), "innen weiter");
    EXPECT_EQ(run(Code().require(equal(1, 1), "nie").require(equal(1, 2), "Nein.").print("nie")), "Nein.");
    // The message is missing here, yet the failed requirement still stops.
    EXPECT_EQ(run(Code().op(Opcode::Require, equal(1, 2), MessageRef(5, 0)).print("nie")), "");
    EXPECT_TRUE(world().aborted());
    EXPECT_EQ(run(Code().refuse("Nein.").print("nie")), "Nein.");
}

TEST_F(ControlFlow, EachBlockHasItsOwnLocals) {
    game.hook(20, say("/$03FF").assign(local(0), 9));
    // The hook's 9 is gone at its next call, which starts from 0 again, and the caller's 5 is
    // untouched.
    EXPECT_EQ(run(Code().assign(local(0), 5).callHook(20).callHook(20).print("/$03FF")), "0 0 5");
}

TEST_F(ControlFlow, CallsVerbsAndCodeExits) {
    const Verb shout{60};
    game.verb(shout, "rufen").code(say("/$0701 /$0702 /$0703 /$0F21"));
    game.rooms.at(startRoom).exit(north, "Nein.").exit(south, say("Ausgang"));
    // These slots must survive the calls below. Each perform fills the slots with its own objects,
    // a direction going to a place of its own, and puts the old ones back afterwards, so the third
    // run still prints 1 2 3 4.
    world().command.RestoreCommandSlots({1, 2, 3, 4});
    EXPECT_EQ(run(Code().perform(shout, {7, direction(5), 8})), "7 8 0 5");
    EXPECT_EQ(run(Code().perform(shout, {5, 6, 7, 8})), "5 6 7 0");
    EXPECT_EQ(run(Code().op(Opcode::Call, CallKind::Verb, shout, Opcode::Call, CallKind::Verb, 0)),
              "1 2 3 4");
    EXPECT_EQ(run(Code().op(Opcode::Call, CallKind::CodeExit, 3, Opcode::Call, CallKind::CodeExit, 2)),
              "Ausgang");
}

TEST_F(ControlFlow, TheLastByteIsNoOpcodeUnlessItIsTheOnlyOne) {
    EXPECT_EQ(run(Code().op(Opcode::Arrow).unterminated()), "-->");
    // Two bytes give one arrow, since the last one is taken for the end of the block.
    EXPECT_EQ(run(Code().op(Opcode::Arrow, Opcode::Arrow).unterminated()), "-->");
    EXPECT_EQ(run(say("a").print("b").unterminated()), "a b");
}

TEST_F(ControlFlow, MalformedCodeEndsItsBlockAndNothingElse) {
    game.variables.arrays.append({4, 1, 1, {}});
    const Code mark = Code().assign(i, 1);
    Code tenDeep = Code().assign(sum, 10);
    // Ten nested conditions are the most a block may hold. The first of the blocks below wraps one
    // more around them and must fail.
    for (int depth = 0; depth < 10; ++depth)
        tenDeep = Code().when(equal(1, 1), tenDeep);
    run(tenDeep);
    EXPECT_EQ(valueOf(sum), 10);

    // The first blocks nest too deeply, jump outside or close something that was never opened;
    // those without an end break off in the middle of an instruction.
    const std::vector<Code> blocks{
        Code().when(equal(1, 1), tenDeep).op(mark),
        Code().op(Opcode::If, 0, 0, 200, 0, equal(1, 2), mark),
        Code().op(Opcode::EndIf, mark),
        Code().op(Opcode::Else, mark),
        Code().op(Opcode::Leave, mark),
        Code().op(Opcode::Next, mark),
        Code().op(Opcode::EndWhile, mark),
        Code().op(Opcode::Until, equal(1, 1), mark),
        Code().op(Opcode::Assign, i, OperandType::Literal).unterminated(),
        Code().op(Opcode::FillCells, 1, Value(0), 2, Value(1)).unterminated(),
        Code().op(Opcode::List, i, ConditionCode::Positive, i).unterminated(),
        Code().op(Opcode::For, 0, 9, i, Value(1)).unterminated(),
        Code().op(Opcode::Require, equal(1, 2), 0).unterminated(),
    };
    for (const Code& block : blocks) {
        SCOPED_TRACE(&block - blocks.data());
        EXPECT_EQ(run(block), "");
        // The mark would set i to 1 and a completed fill would change the cell, so a sum of 0
        // shows that nothing ran on behind the fault.
        EXPECT_EQ(valueOf(i) + valueOf(cell(1, 0)), 0);
        EXPECT_FALSE(world().aborted());
    }
}

TEST_F(ControlFlow, AnUnknownOpcodeIsReportedWithItsBlock) {
    run(Code().op(Opcode::SetTrue, i, 200, Opcode::Stop));
    // Counted from 0, the 200 is at address 4, behind 0, 21, 3 and 40. The Stop after it is not
    // reached, so no abort is set.
    EXPECT_THAT(rows, testing::ElementsAre("[Fehler: Nicht erkannte Anweisung 200 an Adresse 4 .]", "<6>",
                                           "   0  21   3  40 200  27   0"));
    EXPECT_FALSE(world().aborted());
}

TEST_F(ControlFlow, BlocksNest63Deep) {
    game.hook(20, Code().add(sum, 1).callHook(20));
    EXPECT_EQ(run(Code().callHook(20)), overflow);
    EXPECT_EQ(exitCode, 1);
    // The calling block is the first of the 63, which leaves 62 for the hook.
    EXPECT_EQ(valueOf(sum), 62);
}

TEST_F(ControlFlow, EndlessTextsAndVerbsEndTheProgram) {
    // The name of object 1 contains the code that prints this same name, so it never ends.
    game.movable(1, "/o&010", Gender::Neuter).in(2);
    game.verb(Verb{60}, "rufen").code(Code().perform(Verb{60}));
    for (const Code& endless : {say("/o&010"), Code().perform(Verb{60})}) {
        EXPECT_EQ(run(endless), overflow);
        EXPECT_EQ(exitCode, 1);
    }
}

/// Answers every question, and interrupts whatever goes on for too long.
class ImpatientTerminal : public Terminal {
public:
    // Each key costs patience as well, and the answers alternate, so questions are both accepted
    // and cancelled.
    Key readKey(const Frame& /*frame*/) override {
        checkInterrupt();
        return patience % 2 == 0 ? Key::Enter : Key::Escape;
    }

    void checkInterrupt() override {
        if (--patience < 0)
            throw InputEnded();
    }

    // With 50, fifty checks pass and the next one throws. At 0 the first one does, so a test sets
    // this before it runs code.
    int patience = 0;
};

TEST_F(ControlFlow, RandomBytesDoNoHarm) {
    game.movable(1, "Kiste", Gender::Feminine).in(startRoom).flags({ObjectFlag::Container});
    game.movable(2, "Ring", Gender::Masculine).at(Relation::In, 1).attribute(1, 1);
    game.variables.arrays.append({2, 2, 2, {}});
    ImpatientTerminal impatient;
    Machine target(game.bytes(), options, impatient);
    // The fixed seed gives the same sequence of numbers in every run. The world is not reset
    // between rounds, so later blocks also meet what earlier ones changed.
    std::mt19937 random(1);
    int finished = 0;
    for (int round = 0; round < 5000; ++round) {
        CodeBlock block(1 + random() % 40);
        for (Byte& byte : block)
            byte = toByte(random() % (random() % 2 == 0 ? 11 : 89) - (random() % 4 == 0 ? 13 : 0));
        impatient.patience = 50;
        // An abort left over from one round would keep the next block from starting.
        target.world.set(Register::Abort, false);
        try {
            finished += catchProgramEnd(target, [&] { target.RunCode(block); }) ? 0 : 1;
        } catch (const InputEnded&) {
            continue;
        }
    }
    // Rounds that were interrupted or ended the program do not count. If most did, the test would
    // prove little.
    EXPECT_GT(finished, 4000);
}

TEST_F(ControlFlow, AnEndlessLoopCanBeInterrupted) {
    ImpatientTerminal impatient;
    impatient.patience = 50;
    Machine target(game.bytes(), options, impatient);
    // The empty loop reads no key, so the exception can come only from a check made by the loop
    // itself.
    EXPECT_THROW(target.RunCode(Code().whileTrue(equal(1, 1), Code()).assemble({})), InputEnded);
}

} // namespace
} // namespace kvz
