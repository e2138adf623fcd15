/*
 * Runs a block by fetching an opcode, dispatching it and repeating until the position reaches the
 * last byte. The instructions read their own fields from code_, which leaves the position at the
 * next opcode, while control instructions move it elsewhere. Results are stored through assign and
 * conditions are read through test. A malformed instruction ends the block by an exception, and an
 * unknown opcode ends it after a printed dump.
 */
#include "dosmachine/bytecode/block_run.hpp"

#include "dosmachine/bytecode/conditions.hpp"
#include "dosmachine/platform/code_page.hpp"
#include "dosmachine/text/key_questions.hpp"
#include "dosmachine/world/queries.hpp"

#include <functional>
#include <string>

namespace kvz {

void BlockRun::run() {
    try {
        // The end is tested after the instruction because a block of one byte is at its end from
        // the start: position 1, length 1. That byte still has to run.
        do
            execute(code_.fetch<Opcode>());
        while (!code_.atEnd());
    } catch (const MalformedBlock&) {
        // Play goes on after the block.
    }
}

void BlockRun::execute(Opcode opcode) {
    switch (opcode) {
    // Structures and calls
    case Opcode::If: return beginIf();
    // Reaching Else means that the first branch has run, so the If is left just as by Leave. Both
    // act on the innermost structure: a Leave within an If inside a While leaves the If, not the
    // loop.
    case Opcode::Else:
    case Opcode::Leave: return leave();
    case Opcode::EndIf: return close();
    case Opcode::While: return beginWhile();
    case Opcode::EndWhile: return endWhile();
    // Repeat carries no end address. The block's length stands in for it, so a Leave directly
    // inside the loop ends the run of the block.
    case Opcode::Repeat: return open({.start = code_.fetchAddress(), .end = code_.length()});
    case Opcode::Until: return until();
    case Opcode::For: return beginFor();
    case Opcode::Next: return next();
    case Opcode::Case: return beginCase();
    case Opcode::Stop: return StopCode();
    case Opcode::Require: return require();
    // A failed check ends this block and aborts the command, as Stop does.
    case Opcode::RequireReachable: return stopUnless(parser.requireReachable(code_.fetchNumber()));
    case Opcode::RequireCarried: return stopUnless(parser.requireCarried(code_.fetchNumber()));
    case Opcode::Call: return call();
    case Opcode::Perform: return perform();

    // Values
    case Opcode::Assign: return assignResult([this] { return code_.fetchValue(); });
    // The destination comes before the condition chain in the code, and assignResult keeps to that
    // order; the lambda delays the reading of the chain until the destination has been fetched.
    case Opcode::AssignCondition: return assignResult([this] { return test(); });
    case Opcode::SetTrue: return assign(code_.fetchOperand(), 1);
    case Opcode::SetFalse: return assign(code_.fetchOperand(), 0);
    case Opcode::Add: return calculate(std::plus());
    case Opcode::Subtract: return calculate(std::minus());
    case Opcode::Multiply: return calculate(std::multiplies());
    case Opcode::And: return calculate(std::bit_and());
    case Opcode::Or: return calculate(std::bit_or());
    case Opcode::Divide:
    case Opcode::Modulo: return divide(opcode);
    case Opcode::Random: return assignRandom();
    case Opcode::PickOne: return pickOne();
    case Opcode::ReadCell: return assignResult([this] { return readCell(); });
    case Opcode::WriteCell: return writeCell();
    case Opcode::CellNumber: return assignResult([this] { return fetchCellNumber(fetchArray()); });
    case Opcode::FillCells: return fillCells();

    // Changes to the world
    case Opcode::MovePlayer: return movePlayer();
    case Opcode::Place: return place();
    case Opcode::SwapPlaces: return swapPlaces();
    case Opcode::SetState: return setState();
    case Opcode::SetFlag: return setFlag(true);
    case Opcode::ClearFlag: return setFlag(false);
    case Opcode::SetGrammar: return setGrammar();
    case Opcode::ForcePresent: return world.perTurn.ForcedPresent.insert(code_.fetchNumber());
    case Opcode::ForceVisible: return world.perTurn.ForcedVisible.insert(code_.fetchNumber());
    case Opcode::ForceAbsent: return world.perTurn.ForcedAbsent.insert(code_.fetchNumber());
    case Opcode::ForceUnreachable: return world.perTurn.Unreachable.insert(code_.fetchNumber());
    case Opcode::SetClock: return setClock();
    case Opcode::AdvanceClock: return advanceClock();
    // The index of a general counter is a plain byte in the code, whereas the object and room
    // counters take theirs from an operand that is evaluated.
    case Opcode::SetGeneralCounter: return setCounter(CounterKind::General, code_.FetchCodeByte());
    case Opcode::SetObjectCounter: return setCounter(CounterKind::Object, code_.fetchValue());
    case Opcode::SetRoomCounter: return setCounter(CounterKind::Room, code_.fetchValue());
    case Opcode::SetSlot: return setSlot();
    case Opcode::Lose: return endGame(GameOver::Lost);
    case Opcode::End: return endGame(GameOver::Ended);
    case Opcode::PassTurn: return passTurn();

    // Questions about the world
    case Opcode::RoomExit: return assignExit(RoomExit);
    case Opcode::DirectionTo: return assignExit(ExitDirectionTo);
    case Opcode::ContainerOf: return assignPlace(ContainerOf);
    case Opcode::OutermostContainer: return assignPlace(OutermostContainer);
    case Opcode::RoomOf: return assignPlace(RoomOf);
    case Opcode::SoleMember: return soleMember();
    case Opcode::CountContents: return assignResult([this] { return countContents(); });
    case Opcode::WeighContents:
        return assignResult([this] { return SumContainedWeight(world, code_.fetchNumber()); });

    // Output
    case Opcode::Print: return formatter.PrintMessage(code_.fetchMessage());
    case Opcode::PrintChosen: return formatter.PrintMessage(fetchChosenMessage());
    case Opcode::PrintRandom: return printRandom();
    case Opcode::Refuse: return refuse();
    case Opcode::SetPending: return world.SetPendingMessage(code_.fetchMessage());
    case Opcode::PrintPending: return formatter.PrintPendingMessage();
    case Opcode::EndParagraph: return screen.output.EndParagraph();
    case Opcode::Arrow: return screen.output.WriteWrapped("-->");
    case Opcode::MessageBox: return messageBox();
    case Opcode::List: return list();
    case Opcode::DescribeContents: return actions.DescribeContents(code_.fetchNumber());
    case Opcode::ClearToBottom:
    case Opcode::ClearToTop: return clearWindow(opcode);
    case Opcode::Exit: return exitProgram();

    // Input
    case Opcode::WaitForKey: return waitForKey();
    case Opcode::AskYesNo: return assignResult([this] { return AskYesNo(world, screen, formatter); });
    case Opcode::AskKey:
        return assignResult(
            [this] { return AskKeyChoice(world, screen, formatter, code_.FetchInlineString()); });
    case Opcode::RewindWords: return moveToWord(world.words.HookWord);
    case Opcode::NextWord: return moveToWord(world.words.CurrentWord + 1);
    case Opcode::MatchArticle: return matchArticle();
    case Opcode::MatchAdjective: return matchAdjective();
    case Opcode::ParseSmallNumber:
    case Opcode::ParseNumber: return parseNumber(opcode);
    }
    // The cases return, so this is reached just for a byte that has no case, such as 23. A new
    // opcode needs a case above, or it ends up here.
    reportUnknown(opcode);
}

// Prints the opcode, its address and the whole block as numbers, then gives up the block. The
// Abort register is left alone, so unlike StopCode this does not keep later blocks of the command
// from running.
void BlockRun::reportUnknown(Opcode opcode) {
    constexpr std::size_t columnsPerByte = 4;
    // The opcode has already been fetched, so the position is one past it: for an opcode at
    // address 5 the position is 6, and 5 is printed.
    screen.cells.writeLine("[Fehler: Nicht erkannte Anweisung " + std::to_string(toByte(opcode)) +
                           " an Adresse " + std::to_string(code_.position() - 1) + " .]");
    screen.output.FlushPartialLine();
    screen.cells.writeLine("<" + std::to_string(code_.length()) + ">");
    // The dump includes address 0, which reads as 0, so that a byte's place in the dump equals its
    // address. A byte has at most three digits, which leaves at least one space in a column of
    // four.
    for (int address = 0; address <= code_.length(); ++address) {
        const std::string digits = std::to_string(code_.byteAt(address));
        screen.cells.write(std::string(columnsPerByte - digits.size(), ' ') + digits);
    }
    // The position of the last byte counts as the end, so the loop in run stops without fetching
    // another opcode.
    code_.JumpToCodeOffset(code_.length());
}

/// Values are 32 bits wide and wrap.
void BlockRun::assign(Operand target, std::int64_t value) {
    // Callers hand over 64 bits so that their arithmetic does not overflow before the cut:
    // 2147483647 + 1 arrives as 2147483648 and is stored as -2147483648. A target that cannot be
    // assigned is reported, and the block goes on with the next instruction.
    if (!AssignOperand(world, target, static_cast<std::int32_t>(value)))
        screen.cells.writeLine(std::string("*** ungültige Zuweisung ["_dos) +
                               std::to_string(toByte(target.type)) + ":" + std::to_string(target.number) +
                               "]***");
}

// Moves the position past the chain's end mark, so fields that follow a condition can be read
// straight after this call.
bool BlockRun::test() {
    return EvalConditionChain(code_, world, random);
}

} // namespace kvz
