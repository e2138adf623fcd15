// One run through the tokens of one expression.
#pragma once

#include "engine/expression/builtins.hpp"
#include "engine/runtime.hpp"

#include <optional>
#include <span>

namespace orvel {

class Evaluation {
public:
    /// Works out an expression in the context of a node; `failed` is the evaluator's flag. A failure is
    /// reported and gives 0. Throws StoryFault, for the caller to word, when the expression leaves no value.
    static Value evaluate(Runtime& runtime, bool& failed, ProgramLine line, tnode& context,
                          const Formula& formula) {
        const std::vector<Token>& tokens = formula.tokens(runtime.tree.symbols);
        // An expression aimed at an object may go on in the calling function: it is never counted.
        if (formula.mayCount() && !failed && !context.caller)
            return count({runtime, failed, line, context}, formula);
        return Evaluation(runtime, failed, line, context).runTokens(tokens, 0, formula.assigns());
    }

    Evaluation(Runtime& runtime, bool& failed, ProgramLine line, tnode& context)
        : runtime_(runtime), tree_(runtime.tree), stack_(runtime.operands), base_(stack_.size()),
          failed_(failed), line_(line), context_(&context) {}
    ~Evaluation() { drop(depth()); }

    Evaluation(const Evaluation&) = delete;
    Evaluation& operator=(const Evaluation&) = delete;

private:
    /// Where an expression is worked out, for what needs no evaluation of its own.
    struct Site {
        Runtime& runtime;
        bool& failed;
        ProgramLine line;
        tnode& context;
    };
    Site site() { return {runtime_, failed_, line_, *context_}; }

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
    void failOperation() { failOperation(site()); }
    static void failOperation(const Site& site);
    [[noreturn]] static void overflow(const Site& site);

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
    static Value callWith(const Site& site, tnode& function, Arguments arguments);
    void callStoryFunction(tnode& function);
    static std::optional<std::int32_t> callCounted(const Site& site, tnode& function,
                                                   std::span<const std::int32_t> numbers);
    void callBuiltin(const tafunction& builtin, tnode& node, const Place& lastArgument);

    // operators.cpp
    void apply(Operator op);
    void choose();
    void combine(Operator op);
    std::int32_t step(std::int32_t amount);
    static void store(const Place& place, const Value& value);
    static Value count(const Site& site, const Formula& formula);
    static Value goOn(const Site& site, const std::vector<Token>& tokens, std::size_t first, bool assigns,
                      std::span<const std::int32_t> numbers, const tvarlist::Variable* target,
                      const tvarlist::Variable* last, bool called);
    static tnode* storyFunctionNamed(const tnode& context, const Token& token);

    std::size_t depth() const { return stack_.size() - base_; }

    void push(const Value& value) { stack_.push_back(value); }
    void push(Value&& value) { stack_.push_back(std::move(value)); }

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
