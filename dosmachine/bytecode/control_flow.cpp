// Structures, stopping, and the instructions that run other code.
#include "dosmachine/bytecode/block_run.hpp"

namespace kvz {

namespace {

// A direction has a field of its own and takes up no object slot: object 5, a direction and object
// 7 put 5 in slot 1 and 7 in slot 2. Objects beyond argumentCount are dropped.
void CollectVerbArgument(const World& world, Operand operand, int& nextSlot, VerbArguments& arguments) {
    const Byte value = toByte(OperandValue(world, operand));
    if (operand.type == OperandType::Direction)
        arguments.direction = value;
    else if (nextSlot <= argumentCount)
        arguments.object(nextSlot++) = value;
}

} // namespace

void BlockRun::open(const Structure& structure) {
    if (openStructures_ == maxOpenStructures)
        throw MalformedBlock{};
    ControlStack.at(openStructures_++) = structure;
}

const BlockRun::Structure& BlockRun::innermost() const {
    if (openStructures_ == 0)
        throw MalformedBlock{};
    return ControlStack.at(openStructures_ - 1);
}

void BlockRun::close() {
    if (openStructures_ == 0)
        throw MalformedBlock{};
    --openStructures_;
}

// The jump comes first because the end address is in the entry that close gives up.
void BlockRun::leave() {
    jump(innermost().end);
    close();
}

void BlockRun::jump(int address) {
    // The player must be able to get out of a game that loops for ever.
    if (address < code_.position())
        screen.cells.checkInterrupt();
    code_.JumpToCodeOffset(address);
}

// Ends this block by moving to its last byte. The Abort register then makes RunCode turn down
// further blocks, while blocks that are already running go on.
void BlockRun::StopCode() {
    code_.JumpToCodeOffset(code_.length());
    world.set(Register::Abort, true);
}

void BlockRun::stopUnless(bool passed) {
    if (!passed)
        StopCode();
}

void BlockRun::beginIf() {
    const int elsePart = code_.fetchAddress();
    // Opened before the test, so that leave finds the entry and a later Else or EndIf has
    // something to close.
    open({.start = elsePart, .end = code_.fetchAddress()});
    if (test())
        return;
    if (elsePart == 0)
        leave();
    else
        jump(elsePart);
}

void BlockRun::beginWhile() {
    // Both addresses are read in this order, as a braced list is evaluated from left to right. The
    // start must be that of the condition, not of the While opcode, because endWhile reads a
    // condition there.
    open({.start = code_.fetchAddress(), .end = code_.fetchAddress()});
    if (!test())
        leave();
}

void BlockRun::endWhile() {
    jump(innermost().start);
    if (!test())
        leave();
}

void BlockRun::until() {
    // The loop is closed without a jump, since the code after the condition is already the code
    // after the loop.
    if (test())
        close();
    else
        jump(innermost().start);
}

void BlockRun::beginFor() {
    const int end = code_.fetchAddress();
    const Operand variable = code_.fetchOperand();
    const std::int32_t from = code_.fetchValue();
    const Byte limit = code_.fetchNumber();
    // The body starts where the fields end. The limit is kept as a byte and is not evaluated
    // again, so changes made in the body do not move it.
    open({code_.position(), end, variable, limit});
    assign(variable, from);
    // Compares the value as stored, after any cut to the variable's width. A loop from 5 to 3
    // skips its body entirely.
    if (OperandValue(world, variable) > limit)
        leave();
}

void BlockRun::next() {
    const Structure& loop = innermost();
    assign(loop.variable, std::int64_t{OperandValue(world, loop.variable)} + 1);
    // A byte that has wrapped to 0 has passed any limit.
    const std::int32_t value = OperandValue(world, loop.variable);
    if (value <= loop.limit && value != 0)
        jump(loop.start);
    else
        leave();
}

void BlockRun::beginCase() {
    const Byte selector = code_.fetchNumber();
    const int end = code_.fetchAddress();
    // The start stays 0, as a Case is never repeated. The entry is there for leave, which takes a
    // finished alternative to the end.
    open({.end = end});
    while (code_.position() < end) {
        // Looked for before the labels are read, because these two bytes would otherwise be taken
        // for labels.
        if (code_.peek() == otherwiseFirst && code_.byteAt(code_.position() + 1) == otherwiseSecond)
            return jump(code_.position() + 2);
        const bool chosen = matchLabels(selector);
        // The address follows the labels and must be read even after a match, so that the position
        // is at the alternative's first instruction.
        const int nextAlternative = code_.fetchAddress();
        if (chosen)
            return;
        jump(nextAlternative);
    }
    leave();
}

/// The labels end at a 0 that is not the first. A doubled label starts a range.
bool BlockRun::matchLabels(Byte selector) {
    bool matched = false;
    Byte label = code_.FetchCodeByte();
    do {
        Byte last = label;
        // For the bytes 3 3 7 9 0, the second 3 announces a range up to 7, then 9 stands alone and
        // 0 ends the list. A 0 cannot start a range, so 0 0 is the label 0 and the end mark.
        if (label != 0 && code_.peek() == label) {
            code_.FetchCodeByte();
            last = code_.FetchCodeByte();
        }
        // Reading goes on after a match, since the caller needs the position behind the end mark.
        matched = matched || (selector >= label && selector <= last);
        label = code_.FetchCodeByte();
    } while (label != 0);
    return matched;
}

void BlockRun::require() {
    const bool passed = test();
    // Read before the result is used, so that a passed test goes on behind the message. Number 0
    // refuses without a text.
    const MessageRef refusal = code_.fetchMessage();
    if (!passed && refusal.number != 0)
        formatter.PrintMessage(refusal);
    stopUnless(passed);
}

void BlockRun::call() {
    const auto kind = code_.fetch<CallKind>();
    const Byte number = code_.FetchCodeByte();
    switch (kind) {
    case CallKind::Hook: return interpreter_.RunCode(world.HookList[number]);
    case CallKind::CodeExit: return interpreter_.RunCode(world.codeExit(number));
    case CallKind::Verb:
        // A number outside this range runs nothing, and so does an unknown kind of call.
        if (number >= 1 && number <= world.verbs.size() + world.counts.verbVariables)
            actions.ExecuteVerb(Verb{toByte(OperandValue(world, {OperandType::Verb, number}))});
    }
}

void BlockRun::perform() {
    const Operand verb = code_.fetchOperand();
    VerbArguments arguments;
    int nextSlot = 1;
    // The arguments are evaluated while world.command still holds the running command, so they can
    // refer to its objects.
    for (const Operand operand : code_.fetchOperands())
        CollectVerbArgument(world, operand, nextSlot, arguments);
    const ScopedValue<VerbArguments> chosen(world.command, arguments);
    actions.ExecuteVerb(Verb{toByte(OperandValue(world, verb))});
}

} // namespace kvz
