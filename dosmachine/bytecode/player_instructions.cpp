// The instructions that show the player something, or read the player's keys and words.
#include "dosmachine/bytecode/block_run.hpp"

#include "dosmachine/parser/typed_numbers.hpp"
#include "dosmachine/text/status_line.hpp"
#include "dosmachine/world/changes.hpp"

#include <cstdlib>

namespace kvz {

// The braces fix the order of evaluation from left to right, so the group byte is taken from the
// code before the number. As arguments in parentheses, the two fetches could happen in either
// order.
MessageRef BlockRun::fetchChosenMessage() {
    return {code_.FetchCodeByte(), code_.fetchNumber()};
}

// The code holds a whole message reference and then one more byte, the highest number of the
// range. Number 5 followed by 8 prints message 5, 6, 7 or 8 of the same group.
void BlockRun::printRandom() {
    const MessageRef first = code_.fetchMessage();
    formatter.PrintMessage({first.group, toByte(randomBetween(first.number, code_.FetchCodeByte()))});
}

void BlockRun::refuse() {
    formatter.PrintMessage(code_.fetchMessage());
    StopCode();
}

// Both numbers are fetched in the order written, because braces evaluate from left to right.
void BlockRun::messageBox() {
    screen.ShowMessageBox({code_.fetchNumber(), code_.fetchNumber()});
}

// Runs one chain of conditions once for each object, with the candidate operand holding the number
// under test. The chain is not copied: its start is remembered and the code position set back to
// it before each pass. The last pass leaves the position behind the chain, where the next
// instruction is read.
void BlockRun::list() {
    const Operand candidate = code_.fetchOperand();
    const int chain = code_.position();
    test(); // makes sure that the chain is whole, and passes it in a game without objects

    ByteSet found;
    assign(candidate, 1);
    for (const ObjectId object : world.allObjects()) {
        // The candidate equals `object` here only because it starts at 1 and goes up by one after
        // each test, so the objects must be numbered from 1 without gaps. With three objects the
        // tests see 1, 2 and 3, and the candidate is left at 4.
        code_.JumpToCodeOffset(chain);
        found.set(object, test());
        assign(candidate, object + 1);
    }
    formatter.lists.ListedObjects.clear();
    formatter.lists.ListObjects(found, Case::Nominative);
}

// An unfinished line is flushed first, so that the player can read it before the program waits.
void BlockRun::waitForKey() {
    screen.output.FlushPartialLine();
    screen.window.WaitForContinueKey();
}

void BlockRun::clearWindow(Opcode opcode) {
    // The pending text and the status line are dealt with before either clearing. Whatever opcode
    // is not `ClearToTop` clears to the bottom.
    screen.output.FlushPartialLine();
    DrawStatusLine(world, screen, formatter);
    if (opcode == Opcode::ClearToTop)
        screen.window.clearToTop();
    else
        screen.window.clearToBottom();
}

// Does not return: the exception carries the exit code out of the running instructions, so the
// transcript and the window have to be dealt with before the throw.
void BlockRun::exitProgram() {
    screen.output.FlushPartialLine();
    screen.transcript.close();
    screen.window.handBack();
    throw ProgramEnd{EXIT_SUCCESS};
}

/// The position is a byte, so a loop that steps on for ever starts over.
void BlockRun::moveToWord(int index) {
    world.words.CurrentWord = toByte(index);
    MatchListWord(world);
}

// The result is stored in both cases, as 1 or 0, but only a match moves on to the next word. After
// a failed match the next instruction can try the same word again.
void BlockRun::passWordIf(bool matched, Operand result) {
    assign(result, matched);
    if (matched)
        moveToWord(world.words.CurrentWord + 1);
}

void BlockRun::matchArticle() {
    const Gender gender = toGender(code_.FetchCodeByte());
    const Operand result = code_.fetchOperand();
    passWordIf(parser.matchArticle(gender), result);
}

void BlockRun::matchAdjective() {
    const Gender gender = toGender(code_.FetchCodeByte());
    // The result operand stands between the gender and the number of the adjective in the code, so
    // it has to be fetched before the index into `ListWords`.
    const Operand result = code_.fetchOperand();
    passWordIf(parser.matchAdjective(gender, world.lexicon.ListWords[code_.FetchCodeByte()]), result);
}

// The code names the operand for the value first, but `found` is assigned first. Should both name
// the same variable, it ends up with the value. A small number reports its kind in `found`, other
// numbers only whether there was one.
void BlockRun::parseNumber(Opcode opcode) {
    const Operand value = code_.fetchOperand();
    const Operand found = code_.fetchOperand();
    if (opcode == Opcode::ParseSmallNumber) {
        const SmallNumber number = ParseSmallNumber(world.words);
        assign(found, toByte(number.kind));
        assign(value, number.value);
    } else {
        const TypedNumber number = ParseNumber(world);
        assign(found, number.found);
        assign(value, number.value);
    }
}

} // namespace kvz
