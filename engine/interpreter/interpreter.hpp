// Runs the statements of story functions. Calling a function is the only way into story code.
//
// An interpreter serves a whole player command, or a single call inside an expression. Its result, its switch
// slots and its break depth outlive each call that it runs; stories rely on that.
#pragma once

#include "engine/expression/expression.hpp"
#include "engine/runtime.hpp"
#include "engine/stack.hpp"

#include <array>
#include <optional>
#include <span>

namespace orvel {

/// While it lives, the owner of the node hides the overrides from the class that the node was written in
/// upwards. It hides the node itself too, even one that overrides nothing.
class SuperLookup {
public:
    explicit SuperLookup(tnode& node)
        : ownLevel_(node.level, node.code ? node.code->classLevel : node.level),
          ownersLevel_(required(node.parent()).level, node.level - 1) {}

private:
    ScopedValue<int> ownLevel_;
    ScopedValue<int> ownersLevel_;
};

class tinterpreter {
public:
    explicit tinterpreter(Runtime& runtime) : runtime_(runtime), tree_(runtime.tree), evaluator_(runtime) {}

    /// Calls the function of that name in the node or its nearest ancestor that has one. Returns what the
    /// last `return` on this interpreter left, in whichever call. Passes an Abort on.
    Value callFunction(tnode& node, Symbol name, std::span<const Value> arguments = {});
    /// The same for a function that is known. The arguments are read before any statement runs.
    Value callFromExpression(ProgramLine line, tnode& function, std::span<const Value> arguments);
    Value callFromExpression(ProgramLine line, tnode& function, std::span<const std::int32_t> arguments);

private:
    enum class LoopKind { For, Fetch, While, Do };

    struct tloop {
        LoopKind kind;
        /// Where the loop statement stands, and the block depth there.
        std::size_t pc;
        int depth;
        /// What a `fetch` has still to visit.
        tStackList<tnode*> objects;
    };

    struct SwitchSlot {
        Value value;
        /// Once a label has matched, the statements of all later ones run too.
        bool matched = false;
    };

    // interpreter.cpp
    template <class Argument>
    Value call(ProgramLine line, tnode& function, std::span<const Argument> arguments);
    void runStatements(tnode& function);
    void runAimed(tnode& function, const tcode& statement);
    void execute(tnode& target, const tcode& statement);
    void execDeclaration(tnode& target, const tcode& statement);
    /// A failure stops the function, but only after this statement has done its work with the value 0.
    /// Inline, as every loop pass goes through it.
    Value evaluate(tnode& target, const tcode& statement, const Formula& formula) {
        Value value = evaluator_.evaluate(statement.line, target, formula);
        errorFlag_ |= evaluator_.failed();
        return value;
    }
    void evalArgs(tnode& target, const tcode& statement);
    tnode* resolveObject(const tnode& node, const Value& name, ProgramLine line);
    void fail(ProgramLine line, std::string_view message);

    // control_flow.cpp
    const tcode& statementAt(std::size_t pc) const;
    void skipBlock();
    void leaveBlocks(int count);
    void execIf(tnode& target, const tcode& statement);
    void execDo();
    void execWhile(tnode& target, const tcode& statement);
    void execFor(tnode& target, const tcode& statement);
    void execFetch(tnode& target, const tcode& statement);
    void execBlockClose(tnode& target, const tcode& statement);
    bool repeats(tloop& loop, tnode& target, const tcode& blockClose);
    void assignLoopVariable(tnode& target, const tcode& fetch, const tnode* object, ProgramLine line);
    void execSwitch(tnode& target, const tcode& statement);
    void execCase(const tcode& statement);
    void execBreak();
    void execReturn(tnode& target, const tcode& statement);

    // world_statements.cpp
    void execMoveto(tnode& target, const tcode& statement);
    void execWith(tnode& target, const tcode& statement);
    void execToggle(tnode& target, const tcode& statement);
    void execSetLong(tnode& target, const tcode& statement);
    void execSetShort(tnode& target, const tcode& statement);
    void execSetPlayer(tnode& target, const tcode& statement);
    void execStartTimer(tnode& target, const tcode& statement);
    void execSplit(tnode& target, const tcode& statement);

    // game_statements.cpp
    void execAddScores(tnode& target, const tcode& statement);
    void execSetTime(tnode& target, const tcode& statement);
    void execStatusLineFormat(tnode& target, const tcode& statement);
    void execSetNoun(tnode& target, const tcode& statement);
    void execHalt(tnode& target, const tcode& statement);
    void execRepeat(tnode& target, const tcode& statement);
    [[noreturn]] void execQuit();
    void execInspect(tnode& target, const tcode& statement);

    // output_statements.cpp
    void execWrite(tnode& target, const tcode& statement);
    void execBox(tnode& target, const tcode& statement);
    void execOpenWin(tnode& target, const tcode& statement);
    void execFile(const tcode& statement);

    Runtime& runtime_;
    ProgramTree& tree_;
    texpression evaluator_;
    /// Once set, no statement runs any more.
    bool errorFlag_ = false;

    const tcodelist* statements_ = nullptr;
    /// The statement that runs. A handler may move it: the one behind it runs next.
    std::size_t pc_ = 0;
    int blockDepth_ = 0;
    /// The block depth at the `for`, `fetch`, `while` or `switch` that started last, ended or not.
    int breakDepth_ = 0;
    tStackList<tloop> loops_;

    /// Used in turn. A `switch` gives its slot back only when none of its labels matched.
    /// Most calls run none, so the first one makes the slots.
    static constexpr std::size_t switchSlotCount = 3;
    std::vector<SwitchSlot> switchSlots_;
    std::size_t switchIndex_ = switchSlotCount - 1;

    /// The values of a statement's parameters. A slot that it does not fill keeps its earlier value. A fourth
    /// parameter is evaluated for what it does, though no statement reads its value; one behind it never is.
    static constexpr std::size_t evaluatedParameterCount = 4;
    static constexpr std::size_t parameterSlotCount = 3;
    using Slots = std::array<Value, parameterSlotCount>;
    /// Copied, not cleared: a fresh interpreter for every call from an expression, and a block cleared at
    /// once is slow to start.
    static inline const Slots freshSlots{};
    Slots slots_ = freshSlots;
    Value result_;
};

} // namespace orvel
