// One run through the tokens of one expression. Private to the evaluator.
#pragma once

#include "engine/expression/builtins.hpp"
#include "engine/runtime.hpp"

#include <optional>
#include <span>

namespace orvel {

class Evaluation {
public:
    /// `failed` is the evaluator's flag.
    Evaluation(Runtime& runtime, bool& failed, ProgramLine line, tnode& context)
        : runtime_(runtime), tree_(runtime.tree), stack_(runtime.operands), base_(stack_.values.size()),
          failed_(failed), line_(line), context_(&context) {}
    ~Evaluation() { dropTo(base_); }

    Evaluation(const Evaluation&) = delete;
    Evaluation& operator=(const Evaluation&) = delete;

    Value run(const Formula& formula);

private:
    /// One element of a variable.
    struct Place {
        tnode* node = nullptr;
        Symbol variable;
        std::int32_t index = 0;
    };

    // expression.cpp
    void act(const Token& token, bool mayBeTarget);
    Value expandLiteral(const Token& token);
    void fail(std::string_view message);
    [[noreturn]] void overflow();

    // names.cpp
    void pushName(const Token& token, bool mayBeTarget);
    void pushDottedName(const Token& token);
    tnode* followPart(tnode& node, const Name& part);
    std::int32_t indexOf(const Name& name);
    bool pushVariable(const Name& name, std::int32_t index);
    bool pushVariableOf(tnode& node, const Name& name, std::int32_t index);
    const Value* readVariable(const tnode& node, const Name& name, std::int32_t index);
    void pushOtherName(const Token& token, std::int32_t index, tnode& node, tnode* child);
    void callStoryFunction(tnode& function);
    void callBuiltin(const tafunction& builtin, tnode& node);

    // operators.cpp
    void apply(Operator op);
    void choose();
    Value step(std::int32_t amount);

    std::size_t depth() const { return stack_.values.size() - base_; }

    void push(Value value, Symbol variable = {}) {
        stack_.values.push_back(std::move(value));
        stack_.names.push_back(variable);
    }

    /// The topmost values, lowest first. Valid until the next push.
    std::span<Value> top(std::size_t count) {
        if (count > depth())
            throw StoryFault();
        return std::span(stack_.values).last(count);
    }

    void dropTo(std::size_t size) {
        while (stack_.values.size() > size) {
            stack_.values.pop_back();
            stack_.names.pop_back();
        }
    }

    void drop(std::size_t count) { dropTo(stack_.values.size() - count); }

    void replaceTop(std::size_t count, Value value) {
        drop(count);
        push(std::move(value));
    }

    Runtime& runtime_;
    ProgramTree& tree_;
    TVarStack& stack_;
    std::size_t base_;
    bool& failed_;
    ProgramLine line_;
    tnode* context_;

    Place target_;
    /// The variable that the previous token named, for "++" and "--".
    Place lastVariable_;
};

} // namespace orvel
