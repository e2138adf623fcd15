// What a name in an expression stands for: a variable, else a function or object, else a built-in function.
#include "engine/expression/evaluation.hpp"

#include "engine/interpreter/interpreter.hpp"

#include <optional>

namespace orvel {
namespace {

constexpr std::size_t maxWaitingLocals = 10 * maxArraySize;

} // namespace

// Inlined whole, as it stands in the way of every call.
[[gnu::flatten]] void Evaluation::pushName(const Token& token, bool mayBeTarget) {
    const std::int32_t index = indexOf(token.name);
    if (failed_)
        return;

    if (!pushVariable(token.name, index)) {
        pushOtherName(token, index, *context_, context_->findUp(token.name.symbol));
    } else if (mayBeTarget) {
        target_ = lastVariable_;
        // In `lampe.x = y` the right-hand side belongs to the function that the statement stands in.
        if (context_->caller)
            context_ = context_->caller;
    }
}

void Evaluation::pushDottedName(const Token& token) {
    const std::int32_t index = indexOf(token.name);
    std::optional<SuperLookup> superLookup;
    tnode* node = context_;
    for (const Name& part : token.path) {
        if (part.symbol == tree_.names.super && !part.index) {
            superLookup.emplace(*node);
            node = &required(node->parent());
        } else {
            node = followPart(*node, part);
        }
        if (!node)
            return fail(unknownIdentifier(token.text));
    }
    if (!failed_ && !pushVariableOf(*node, token.name, index))
        pushOtherName(token, index, *node, node->findChild(token.name.symbol));
}

tnode* Evaluation::followPart(tnode& node, const Name& part) {
    if (!part.index) {
        if (part.symbol == tree_.names.actor)
            return &required(tree_.actorNode);
        if (part.symbol == tree_.names.player)
            return &required(tree_.playerNode);
        if (tnode* object = tree_.root().findChild(part.symbol))
            return object;
    }

    const std::int32_t index = indexOf(part);
    const Value* value = nullptr;
    for (const tnode* holder = &node; holder && !value; holder = holder->parent())
        value = readVariable(*holder, part, index);
    if (!value && node.caller)
        value = readVariable(*node.caller, part, index);
    return value ? tree_.findObject(*value) : nullptr;
}

std::int32_t Evaluation::evaluateIndex(const Formula& index) {
    const ScopedValue deeper(runtime_.indexDepth, runtime_.indexDepth + 1);
    if (runtime_.indexDepth > maxNesting)
        overflow(site());
    return evaluate(runtime_, failed_, line_, *context_, index).toInt();
}

/// Looks from the context up to the root, then in the owner's class, then from the caller up.
inline bool Evaluation::pushVariable(const Name& name, std::int32_t index) {
    if (!name.variable.mayNameVariable())
        return false;
    for (tnode* node = context_; node; node = node->parent()) {
        if (pushVariableOf(*node, name, index))
            return true;
    }
    const tnode* owner = context_->parent();
    for (tnode* start : {owner ? owner->superclass : nullptr, context_->caller}) {
        for (tnode* node = start; node && node->parent(); node = node->parent()) {
            if (pushVariableOf(*node, name, index))
                return true;
        }
    }
    return false;
}

inline bool Evaluation::pushVariableOf(tnode& node, const Name& name, std::int32_t index) {
    const Value* value = readVariable(node, name, index);
    if (value)
        pushElement(*value, node, name, index);
    return value != nullptr;
}

inline const Value* Evaluation::readVariable(const tnode& node, const Name& name, std::int32_t index) {
    if (!name.variable.mayNameVariable())
        return nullptr;
    const tvarlist::Variable* variable = node.variables.find(name.variable);
    if (!variable)
        return nullptr;
    const Value* value = node.variables.getValue(*variable, index);
    if (!value)
        runtime_.reportInvalidIndex(line_);
    return value;
}

void Evaluation::pushOtherName(const Token& token, std::int32_t index, tnode& node, tnode* child) {
    const Symbol name = token.name.symbol;
    const Place previous = std::exchange(lastVariable_, {});
    if (token.name.index) {
        const std::string element = name.text() + '[' + std::to_string(index) + ']';
        if (!token.mayBeAttribute)
            return fail(unknownIdentifier(element));
        return push({ValueType::Attribute, element});
    }

    if (child)
        return child->isFunction() ? callStoryFunction(*child) : push(child->asValue());
    if (const tafunction* builtin = findBuiltin(runtime_.builtinNames, name))
        return callBuiltin(*builtin, node, previous);
    if (name == Symbol::null() || name == tree_.names.super)
        return push(Value::noObject());
    if (token.mayBeAttribute)
        return push({ValueType::Attribute, name});
    fail(unknownIdentifier(name.text()));
}

/// Every call of a story function from an expression: the checks, the call and the type of its result.
/// `arguments` gives as many as the function has parameters, or throws StoryFault when there are fewer.
template <class Arguments>
Value Evaluation::callWith(const Site& site, tnode& function, Arguments arguments) {
    Runtime& runtime = site.runtime;
    tnode& context = site.context;
    // A runaway recursion with a large array would use up the memory long before it reaches its depth.
    const std::size_t locals = (context.caller ? context.caller : &context)->variables.elementCount();
    const ScopedValue waiting(runtime.waitingLocals, runtime.waitingLocals + locals);
    if (runtime.callDepth >= maxNesting || runtime.waitingLocals > maxWaitingLocals)
        overflow(site);
    // The call may aim statements of its own at the object that this expression is aimed at.
    const ScopedValue keptCaller(context.caller, context.caller);

    Value result = tinterpreter(runtime).callFromExpression(site.line, function,
                                                            arguments(function.code->arguments.count()));
    result.setType(function.code->resultType);
    return result;
}

void Evaluation::callStoryFunction(tnode& function) {
    Value result =
        callWith(site(), function, [this](std::size_t arity) { return std::span<const Value>(top(arity)); });
    replaceTop(function.code->arguments.count(), std::move(result));
}

/// The same with the topmost of the numbers that an expression has counted. Gives the result when counting
/// can go on with it; otherwise leaves it on the stack of values, for the general way to take on.
std::optional<std::int32_t> Evaluation::callCounted(const Site& site, tnode& function,
                                                    std::span<const std::int32_t> numbers) {
    Value result = callWith(site, function, [numbers](std::size_t arity) {
        if (arity > numbers.size())
            throw StoryFault();
        return numbers.last(arity);
    });
    if (!site.failed && result.isPlainNumber())
        return result.toInt();
    site.runtime.operands.push_back(std::move(result));
    return std::nullopt;
}

void Evaluation::callBuiltin(const tafunction& builtin, tnode& node, const Place& lastArgument) {
    const std::span<const Value> arguments = top(builtin.arity);
    // Only an array's first element bears its name.
    const Symbol argumentName = lastArgument.index == 0 ? lastArgument.variable : Symbol::empty();
    BuiltinCall call{runtime_, node, arguments, argumentName, line_, {}};
    Value result = builtin.implementation(call);
    if (!call.error.empty())
        return fail(call.error);
    result.setType(builtin.resultType);
    replaceTop(builtin.arity, std::move(result));
}

} // namespace orvel
