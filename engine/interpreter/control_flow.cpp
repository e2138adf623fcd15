// The statements that steer. A function is a flat list in which "{" and "}" are statements like any other.
#include "engine/interpreter/interpreter.hpp"

namespace orvel {
namespace {

// for(start; condition; step)
constexpr std::size_t forStart = 0;
constexpr std::size_t forCondition = 1;
constexpr std::size_t forStep = 2;

// fetch(variable, condition, scope switch)
constexpr std::size_t fetchVariable = 0;
constexpr std::size_t fetchCondition = 1;
constexpr std::size_t fetchScopeSwitch = 2;

// A header with too few parameters ends in a StoryFault instead of a read past the end.
const Formula& parameter(const tcode& statement, std::size_t index) {
    if (index >= statement.parameters.size())
        throw StoryFault();
    return statement.parameters[index];
}

// Gives 1 for "{", -1 for "}" and 0 for anything else, so that a running sum tells the depth of a
// scan.
int depthChange(const tcode& statement) {
    return (statement.code == StatementCode::BlockOpen) - (statement.code == StatementCode::BlockClose);
}

/// The switch is read as written, not evaluated.
bool asksForScope(const tcode& fetch) {
    return fetch.parameters.size() > fetchScopeSwitch && fetch.parameters[fetchScopeSwitch].text() == "0";
}

} // namespace

const tcode& tinterpreter::statementAt(std::size_t pc) const {
    // The scans below step through here, so a missing "}" ends them with a StoryFault at the end
    // of the list.
    if (pc >= statements_->size())
        throw StoryFault();
    return (*statements_)[pc];
}

/// Passes over the block, or the single statement, that follows.
void tinterpreter::skipBlock() {
    // Ends on the last statement passed over. From 4, with "{" at 5 and its "}" at 7, depth runs
    // 1, 1, 0 and pc_ stops at 7; a single statement at 5 leaves depth at 0 and stops there.
    int depth = 0;
    do
        depth += depthChange(statementAt(++pc_));
    while (depth != 0);
}

/// Passes over everything up to the "}" of the enclosing block that many levels out.
void tinterpreter::leaveBlocks(int count) {
    // A "{" on the way adds a level that must be closed too. The "}" statements are passed over,
    // not executed, so blockDepth_ is left to the caller.
    while (count > 0)
        count += depthChange(statementAt(++pc_));
}

void tinterpreter::execIf(tnode& target, const tcode& statement) {
    evalArgs(target, statement);
    if (slots_[0].isTrue())
        return;
    skipBlock();
    // Stepping onto the `else` makes the branch behind it the next to run.
    if (statementAt(pc_ + 1).code == StatementCode::Else)
        ++pc_;
}

void tinterpreter::execDo() {
    // Remembers the `do` itself: a jump back goes on behind it, so the loop is not pushed again.
    loops_.push({LoopKind::Do, pc_, blockDepth_, {}});
}

void tinterpreter::execWhile(tnode& target, const tcode& statement) {
    // A `while` either ends a `do` or opens a loop. With a `do` at depth 1, a `while` inside its
    // braces stands at depth 2 and opens its own loop; the one behind the "}" is back at depth 1
    // and closes the `do`.
    const bool closesDo =
        !loops_.isEmpty() && loops_.top().kind == LoopKind::Do && loops_.top().depth >= blockDepth_;
    const bool holds = evaluate(target, statement, statement.parameterText).isTrue();

    if (closesDo) {
        runtime_.host.checkMessages();
        if (holds && !runtime_.host.IsHalted())
            pc_ = loops_.top().pc;
        else
            loops_.pop();
    } else if (holds) {
        // The depth of the header, down to which execBreak leaves blocks.
        breakDepth_ = blockDepth_;
        loops_.push({LoopKind::While, pc_, blockDepth_, {}});
    } else {
        skipBlock();
    }
}

void tinterpreter::execFor(tnode& target, const tcode& statement) {
    breakDepth_ = blockDepth_;
    evaluate(target, statement, parameter(statement, forStart));
    if (!evaluate(target, statement, parameter(statement, forCondition)).isTrue())
        return skipBlock();
    // Checked on entry, before the loop is pushed, although the step first runs at the closing
    // "}".
    if (statement.parameters.size() <= forStep)
        throw StoryFault();
    loops_.push({LoopKind::For, pc_, blockDepth_, {}});
}

/// Tests every candidate first, then visits those that passed from the last to the first.
void tinterpreter::execFetch(tnode& target, const tcode& statement) {
    breakDepth_ = blockDepth_;
    const Formula& condition = parameter(statement, fetchCondition);
    // An empty scope list falls back to the children of the root.
    const bool inScope = asksForScope(statement) && !tree_.scopeList.empty();
    const std::vector<tnode*>& candidates = inScope ? tree_.scopeList : tree_.root().children();

    // A stack, which gives the reverse order: if A and C pass among A, B and C, the first pass
    // gets C and the second A.
    tStackList<tnode*> found;
    // By index, since the condition may change the scope list.
    for (std::size_t i = 0; i < candidates.size() && !evaluator_.failed(); ++i) {
        tnode* candidate = candidates[i];
        if (!inScope && (candidate->isFunction() || candidate->isAbstract))
            continue;
        // The condition refers to the candidate through the loop variable, so that is set before
        // each test.
        assignLoopVariable(target, statement, candidate, statement.line);
        const Value verdict = evaluate(target, statement, condition);
        // A null verdict rejects the candidate, whatever isTrue says.
        if (verdict.isTrue() && !verdict.isNull())
            found.push(candidate);
    }
    // Set before the empty case returns, so a story can read a count of 0 as well.
    runtime_.assignGlobal(tree_.names.count, Value(static_cast<std::int32_t>(found.size())), statement.line);

    if (found.isEmpty()) {
        assignLoopVariable(target, statement, nullptr, statement.line);
        return skipBlock();
    }
    assignLoopVariable(target, statement, found.pop(), statement.line);
    loops_.push({LoopKind::Fetch, pc_, blockDepth_, std::move(found)});
}

void tinterpreter::assignLoopVariable(tnode& target, const tcode& fetch, const tnode* object,
                                      ProgramLine line) {
    const Formula& written = parameter(fetch, fetchVariable);
    const std::vector<Token>& tokens = written.tokens(tree_.symbols);
    // Only a single name without a dot can be the loop variable; anything else is reported as
    // written.
    if (tokens.size() != 1 || tokens[0].kind != Token::Kind::Name || !tokens[0].path.empty())
        return runtime_.reportFailedAssignment(line, written.text());

    const Name& name = tokens[0].name;
    // The variable receives the object's name, not the object. Its index is read as a number, not
    // evaluated, and is 0 when there is none.
    runtime_.assign(target, name.variable, name.index ? parseInt(name.index->text()) : 0, nodeName(object),
                    line);
}

void tinterpreter::execBlockClose(tnode& target, const tcode& statement) {
    // Lowered first, so that it compares with the depth noted at the header: a loop at depth 1 has
    // its body at 2, and its "}" brings the depth back to 1. An inner block closing at 2 repeats
    // nothing.
    --blockDepth_;
    if (loops_.isEmpty())
        return;
    runtime_.host.checkMessages();

    // A `do` is closed by its `while`.
    tloop& loop = loops_.top();
    if (loop.depth != blockDepth_ || loop.kind == LoopKind::Do)
        return;
    // Going back to the header does not execute it again; the next pass starts behind it, which is
    // why repeats does the header's work.
    if (repeats(loop, target, statement))
        pc_ = loop.pc;
    else
        loops_.pop();
}

/// Prepares the loop's next pass, if there is one.
bool tinterpreter::repeats(tloop& loop, tnode& target, const tcode& blockClose) {
    const tcode& header = statementAt(loop.pc);
    if (loop.kind == LoopKind::Fetch) {
        if (loop.objects.isEmpty())
            return false;
        assignLoopVariable(target, header, loop.objects.pop(), blockClose.line);
        return true;
    }

    // Asked before the step, so that a halted story evaluates nothing more, and again at the end,
    // since the step or the condition may itself halt it.
    if (runtime_.host.IsHalted())
        return false;
    if (loop.kind == LoopKind::For)
        evaluate(target, blockClose, parameter(header, forStep));
    const Formula& condition =
        loop.kind == LoopKind::For ? parameter(header, forCondition) : header.parameterText;
    return evaluate(target, blockClose, condition).isTrue() && !runtime_.host.IsHalted();
}

void tinterpreter::execSwitch(tnode& target, const tcode& statement) {
    // The slots form a ring, and each `switch` moves on to the next one, which leaves the value of
    // an enclosing `switch` in place.
    switchIndex_ = (switchIndex_ + 1) % switchSlotCount;
    breakDepth_ = blockDepth_;
    evalArgs(target, statement);
    // Has an effect only at the first `switch`; until then the list is empty, which is how
    // execCase notices a label without one.
    switchSlots_.resize(switchSlotCount);
    switchSlots_[switchIndex_] = {slots_[0], false};
}

/// A label is compared as it is written, not evaluated.
void tinterpreter::execCase(const tcode& statement) {
    if (!statement.label || switchSlots_.empty())
        throw StoryFault();
    SwitchSlot& slot = switchSlots_[switchIndex_];
    // Once matched, a slot stays so. With the value 2, "case 2" matches, and a "case 3" reached
    // without a `break` lets its statements run too.
    slot.matched = slot.matched || slot.value == *statement.label;
    if (slot.matched)
        return;

    int depth = blockDepth_;
    do {
        // Looks ahead without moving, so that the next label is itself the next statement and
        // makes its own comparison.
        const tcode& next = statementAt(pc_ + 1);
        if (next.code == StatementCode::Case)
            return;
        if (next.code == StatementCode::Default)
            break;
        ++pc_;
        // Keeps the labels of a nested `switch` from being taken for this one's.
        if (next.code == StatementCode::Switch)
            skipBlock();
        depth += depthChange(next);
        // The closing "}" of the `switch` was passed over, not executed, so the depth is corrected
        // here.
        if (depth == breakDepth_)
            blockDepth_ = breakDepth_;
    } while (depth != breakDepth_);
    // Reached at `default` or at the end of the `switch`: the slot before becomes current again.
    // Adding switchSlotCount - 1 steps back by one without going below 0.
    switchIndex_ = (switchIndex_ + switchSlotCount - 1) % switchSlotCount;
}

/// Outside any loop or `switch` this leaves the function, which `return` does not.
void tinterpreter::execBreak() {
    if (blockDepth_ > breakDepth_) {
        // From depth 3 with breakDepth_ 1, two closing braces are passed.
        leaveBlocks(blockDepth_ - breakDepth_);
        blockDepth_ = breakDepth_;
        // A `switch` pushes no loop, so a `break` from one inside a loop finds a smaller depth on
        // top and leaves that loop running.
        if (!loops_.isEmpty() && loops_.top().depth == breakDepth_)
            loops_.pop();
    } else if (loops_.isEmpty()) {
        leaveBlocks(1);
    }
}

void tinterpreter::execReturn(tnode& target, const tcode& statement) {
    evalArgs(target, statement);
    // Stories rely on this: a function goes on after `return`, and the last value wins.
    result_ = slots_[0];
}

} // namespace orvel
