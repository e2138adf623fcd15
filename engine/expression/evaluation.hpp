// One run through the tokens of one expression.
#pragma once

#include "engine/expression/builtins.hpp"
#include "engine/runtime.hpp"

#include <span>

namespace orvel {

/// How counting an expression ended. Small enough to come back in registers.
struct Counted {
    enum class Outcome : std::uint8_t { Number, Failed, HandedOver };

    std::int32_t number = 0;
    /// Where the general way goes on.
    std::uint16_t position = 0;
    Outcome outcome = Outcome::Number;
};

class Evaluation {
public:
    /// `failed` is the evaluator's flag.
    Evaluation(Runtime& runtime, bool& failed, ProgramLine line, tnode& context)
        : runtime_(runtime), tree_(runtime.tree), stack_(runtime.operands), base_(stack_.size()),
          failed_(failed), line_(line), context_(&context) {}
    ~Evaluation() { drop(depth()); }

    Evaluation(const Evaluation&) = delete;
    Evaluation& operator=(const Evaluation&) = delete;

    Value run(const Formula& formula) {
        const std::vector<Token>& tokens = formula.tokens(tree_.symbols);
        // An expression aimed at an object may go on in the calling function: it is never counted.
        if (!formula.mayCount() || failed_ || context_->caller)
            return runTokens(tokens, 0, formula.assigns());
        const Counted counted = count(tokens, formula.assigns());
        switch (counted.outcome) {
        case Counted::Outcome::Number: return Value(counted.number);
        case Counted::Outcome::Failed: return {};
        case Counted::Outcome::HandedOver: break;
        }
        return runTokens(tokens, counted.position, formula.assigns());
    }

private:
    /// One element of a variable.
    struct Place {
        tnode* node = nullptr;
        Symbol variable;
        std::int32_t index = 0;
    };

    // expression.cpp
    /// Goes on from the token `first`, with what the tokens before it left.
    Value runTokens(const std::vector<Token>& tokens, std::size_t first, bool assigns);
    void act(const Token& token, bool mayBeTarget);
    Value expandLiteral(const Token& token);
    void fail(std::string_view message);
    void failOperation();
    [[noreturn]] void overflow();

    // names.cpp
    void pushName(const Token& token, bool mayBeTarget);
    void pushDottedName(const Token& token);
    tnode* followPart(tnode& node, const Name& part);
    std::int32_t indexOf(const Name& name) { return name.index ? evaluateIndex(*name.index) : 0; }
    std::int32_t evaluateIndex(const Formula& index);
    bool pushVariable(const Name& name, std::int32_t index);
    bool pushVariableOf(tnode& node, const Name& name, std::int32_t index);
    const Value* readVariable(const tnode& node, const Name& name, std::int32_t index);
    void pushOtherName(const Token& token, std::int32_t index, tnode& node, tnode* child);
    template <class Arguments>
    Value callWith(tnode& function, Arguments arguments);
    void callStoryFunction(tnode& function);
    void callBuiltin(const tafunction& builtin, tnode& node, const Place& lastArgument);

    // operators.cpp
    void apply(Operator op);
    void choose();
    void combine(Operator op);
    std::int32_t step(std::int32_t amount);
    static void store(const Place& place, const Value& value);
    Counted count(const std::vector<Token>& tokens, bool assigns);
    void handOver(std::span<const std::int32_t> numbers, const tvarlist::Variable* target,
                  const tvarlist::Variable* last);
    tnode* storyFunctionNamed(const Token& token) const;
    Value callCounted(tnode& function, std::span<const std::int32_t> arguments);

    std::size_t depth() const { return stack_.size() - base_; }

    void push(const Value& value) { stack_.push_back(value); }

    void pushElement(const Value& value, tnode& node, const Name& name, std::int32_t index) {
        push(value);
        lastVariable_.node = &node;
        lastVariable_.variable = name.variable;
        lastVariable_.index = index;
    }

    /// The topmost values, lowest first. Valid until the next push.
    std::span<Value> top(std::size_t count) {
        if (count > depth())
            throw StoryFault();
        return std::span(stack_).last(count);
    }

    void drop(std::size_t count) {
        while (count-- > 0)
            stack_.pop_back();
    }

    void replaceTop(std::size_t count, Value&& value) {
        drop(count);
        stack_.push_back(std::move(value));
    }

    Runtime& runtime_;
    ProgramTree& tree_;
    TVarStack& stack_;
    std::size_t base_;
    bool& failed_;
    ProgramLine line_;
    tnode* context_;

    Place target_;
    /// The variable that the previous token named, for "++", "--" and `sizeof`.
    Place lastVariable_;
};

} // namespace orvel
