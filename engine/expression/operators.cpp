// What the operators do. Both sides are always evaluated, those of "&&", "||" and "?" included.
#include "engine/expression/evaluation.hpp"

#include <array>
#include <compare>
#include <functional>

namespace orvel {
namespace {

std::int64_t divisor(std::int64_t number) {
    if (number == 0)
        throw StoryFault();
    return number;
}

/// The type of the left side decides between numbers and texts.
std::strong_ordering order(const Value& left, const Value& right) {
    return left.isInteger() ? left.toInt() <=> right.toInt() : left.compareText(right);
}

std::int64_t quotient(std::int64_t left, std::int64_t right) {
    return left / divisor(right);
}
std::int64_t remainder(std::int64_t left, std::int64_t right) {
    return left % divisor(right);
}
std::int64_t shiftedLeft(std::int64_t left, std::int64_t right) {
    return static_cast<std::uint32_t>(left) << (static_cast<std::uint32_t>(right) % 32);
}
std::int64_t shiftedRight(std::int64_t left, std::int64_t right) {
    return static_cast<std::uint32_t>(left) >> (static_cast<std::uint32_t>(right) % 32);
}
std::int64_t bothTrue(std::int64_t left, std::int64_t right) {
    return left != 0 && right != 0;
}
std::int64_t eitherTrue(std::int64_t left, std::int64_t right) {
    return left != 0 || right != 0;
}

std::int64_t calculate(Operator op, std::int64_t left, std::int64_t right) {
    switch (op) {
    case Operator::Add:
    case Operator::AddAssign: return left + right;
    case Operator::Subtract:
    case Operator::SubtractAssign: return left - right;
    case Operator::Multiply:
    case Operator::MultiplyAssign: return left * right;
    case Operator::Divide:
    case Operator::DivideAssign: return quotient(left, right);
    case Operator::Remainder:
    case Operator::RemainderAssign: return remainder(left, right);
    case Operator::BitAnd: return left & right;
    case Operator::BitOr: return left | right;
    case Operator::BitXor: return left ^ right;
    case Operator::ShiftLeft: return shiftedLeft(left, right);
    case Operator::ShiftRight: return shiftedRight(left, right);
    default: throw StoryFault();
    }
}

std::int32_t integerResult(Operator op, const Value& left, const Value& right) {
    switch (op) {
    case Operator::Equal: return left == right;
    case Operator::NotEqual: return left != right;
    case Operator::Less: return std::is_lt(order(left, right));
    case Operator::Greater: return std::is_gt(order(left, right));
    case Operator::LessOrEqual: return std::is_lteq(order(left, right));
    case Operator::GreaterOrEqual: return std::is_gteq(order(left, right));
    case Operator::And: return left.isTrue() && right.isTrue();
    case Operator::Or: return left.isTrue() || right.isTrue();
    default: return wrapped(calculate(op, left.toInt(), right.toInt()));
    }
}

bool joinsTexts(Operator op, const Value& left, const Value& right) {
    return (op == Operator::Add && !(left.isInteger() && right.isInteger())) ||
           (op == Operator::AddAssign && !left.isInteger());
}

} // namespace

/// One run through an expression that only counts: integer variables of one list, integers and operators.
/// It keeps the values as plain integers and otherwise does what the operators below do, failures included.
/// The numbers stand in room of the caller's, so that the rest can be kept in registers.
class Counting {
public:
    Counting(tvarlist& variables, std::span<std::int32_t> room)
        : variables_(variables), bottom_(room.data()), top_(room.data()) {}

    /// False, with nothing done, when the name is no variable of the list that holds an integer.
    bool pushVariable(const Token& token) {
        const tvarlist::Variable* variable = variables_.find(token.name.variable, token.variableHint);
        if (!variable || variable->type != ValueType::Integer)
            return false;
        const Value& value = variables_.firstValue(*variable);
        if (!value.isPlainNumber())
            return false;
        push(value.toInt());
        last_ = variable;
        return true;
    }
    void push(std::int32_t number) {
        *top_++ = number;
        last_ = nullptr;
    }
    void takeAsTarget() { target_ = last_; }
    void passOver() { last_ = nullptr; }

    /// One switch for all, as each further one costs a jump that is hard to foresee.
    void apply(Operator op) {
        switch (op) {
        case Operator::NextArgument:
        case Operator::Then: break;
        case Operator::Else: {
            const std::int32_t* operands = top(3);
            replaceTop(3, operands[0] != 0 ? operands[1] : operands[2]);
            break;
        }
        case Operator::Not: replaceTop(1, *top(1) == 0); break;
        case Operator::Complement: replaceTop(1, ~*top(1)); break;
        case Operator::PostIncrement: step(1); break;
        case Operator::PostDecrement: step(-1); break;
        case Operator::PreIncrement: replaceTop(1, step(1)); break;
        case Operator::PreDecrement: replaceTop(1, step(-1)); break;
        case Operator::Assign: assign(top(2)[1]); break;

        case Operator::Add: combine(std::plus<>()); break;
        case Operator::Subtract: combine(std::minus<>()); break;
        case Operator::Multiply: combine(std::multiplies<>()); break;
        case Operator::Divide: combine(quotient); break;
        case Operator::Remainder: combine(remainder); break;
        case Operator::BitAnd: combine(std::bit_and<>()); break;
        case Operator::BitOr: combine(std::bit_or<>()); break;
        case Operator::BitXor: combine(std::bit_xor<>()); break;
        case Operator::ShiftLeft: combine(shiftedLeft); break;
        case Operator::ShiftRight: combine(shiftedRight); break;
        case Operator::Equal: combine(std::equal_to<>()); break;
        case Operator::NotEqual: combine(std::not_equal_to<>()); break;
        case Operator::Less: combine(std::less<>()); break;
        case Operator::Greater: combine(std::greater<>()); break;
        case Operator::LessOrEqual: combine(std::less_equal<>()); break;
        case Operator::GreaterOrEqual: combine(std::greater_equal<>()); break;
        case Operator::And: combine(bothTrue); break;
        case Operator::Or: combine(eitherTrue); break;

        case Operator::AddAssign: assign(calculated(std::plus<>())); break;
        case Operator::SubtractAssign: assign(calculated(std::minus<>())); break;
        case Operator::MultiplyAssign: assign(calculated(std::multiplies<>())); break;
        case Operator::DivideAssign: assign(calculated(quotient)); break;
        case Operator::RemainderAssign: assign(calculated(remainder)); break;
        }
        last_ = nullptr;
    }

    /// Throws StoryFault when the expression leaves nothing and assigns nothing. An expression that leaves
    /// nothing has assigned last, and its value is what the target got.
    Value result() const {
        if (top_ != bottom_)
            return Value(top_[-1]);
        if (!target_)
            throw StoryFault();
        return Value(assigned_);
    }

    // What the general way needs to go on, and to give back.
    std::span<const std::int32_t> numbers() const { return {bottom_, top_}; }
    /// A call's result takes the place of its arguments.
    void replaceTop(std::ptrdiff_t count, std::int32_t number) {
        top_ -= count;
        push(number);
    }
    void drop(std::ptrdiff_t count) { top_ -= count; }
    const tvarlist::Variable* target() const { return target_; }
    /// The variable that the previous token named.
    const tvarlist::Variable* last() const { return last_; }

private:
    /// Throws StoryFault when there are fewer, as the stack of values does.
    std::int32_t* top(std::ptrdiff_t count) {
        if (count > top_ - bottom_)
            throw StoryFault();
        return top_ - count;
    }
    /// The two topmost give way to the result.
    template <class Calculation>
    void combine(Calculation calculation) {
        const std::int32_t number = calculated(calculation);
        replaceTop(2, number);
    }
    template <class Calculation>
    std::int32_t calculated(Calculation calculation) {
        const std::int32_t* operands = top(2);
        return wrapped(calculation(std::int64_t{operands[0]}, std::int64_t{operands[1]}));
    }
    /// An assignment leaves nothing on the stack.
    void assign(std::int32_t number) {
        store(target_, number);
        assigned_ = number;
        top_ -= 2;
    }
    void store(const tvarlist::Variable* variable, std::int32_t number) {
        if (!variable)
            throw StoryFault();
        variables_.assign(*variable, 0, Value(number));
    }
    std::int32_t step(std::int32_t amount) {
        const std::int32_t stepped = wrapped(std::int64_t{*top(1)} + amount);
        store(last_, stepped);
        return stepped;
    }

    tvarlist& variables_;
    std::int32_t* bottom_;
    std::int32_t* top_;
    const tvarlist::Variable* target_ = nullptr;
    const tvarlist::Variable* last_ = nullptr;
    std::int32_t assigned_ = 0;
};

void Evaluation::apply(Operator op) {
    switch (op) {
    case Operator::NextArgument:
    case Operator::Then: break;
    case Operator::Else: choose(); break;
    case Operator::Not: replaceTop(1, Value::ofTruth(!top(1)[0].isTrue())); break;
    case Operator::Complement: replaceTop(1, Value(~top(1)[0].toInt())); break;
    case Operator::PostIncrement: step(1); break;
    case Operator::PostDecrement: step(-1); break;
    case Operator::PreIncrement: replaceTop(1, Value(step(1))); break;
    case Operator::PreDecrement: replaceTop(1, Value(step(-1))); break;
    case Operator::Assign:
        store(target_, top(2)[1]);
        drop(2);
        break;
    default: combine(op);
    }
}

/// The result takes the place of the left operand. An assignment leaves nothing on the stack.
inline void Evaluation::combine(Operator op) {
    Value& left = top(2)[0];
    const Value& right = top(2)[1];
    if (joinsTexts(op, left, right))
        left.append(right);
    else
        left = Value(integerResult(op, left, right));

    if (isAssignment(op))
        store(target_, left);
    drop(isAssignment(op) ? 2 : 1);
}

/// The value for a true condition decides the type of the result, whichever is chosen.
void Evaluation::choose() {
    const std::span<Value> operands = top(3);
    Value chosen = operands[operands[0].isTrue() ? 1 : 2];
    chosen.setType(ValueType::String);
    replaceTop(3, operands[1].isInteger() ? Value(chosen.toInt()) : std::move(chosen));
}

/// Changes the variable that was just pushed and returns its new value.
std::int32_t Evaluation::step(std::int32_t amount) {
    const std::int32_t stepped = wrapped(std::int64_t{top(1)[0].toInt()} + amount);
    store(lastVariable_, Value(stepped));
    return stepped;
}

void Evaluation::store(const Place& place, const Value& value) {
    if (!required(place.node).variables.assign(place.variable, place.index, value))
        throw StoryFault();
}

/// Most expressions in loops only count, and give the same as token by token without a single text. From
/// the first name that is neither an integer variable of the context nor a story function giving an integer,
/// the general way takes over with the numbers counted so far on the stack. Until then no evaluation of the
/// general way is made.
[[gnu::flatten]] Value Evaluation::count(const Site& site, const Formula& formula) {
    const std::vector<Token>& tokens = formula.tokens(site.runtime.tree.symbols);
    const bool assigns = formula.assigns();
    std::array<std::int32_t, Formula::longestCount> room;
    Counting counting(site.context.variables, room);
    // Where the general way goes on, if it does, and whether it takes on a call's result.
    const Token* rest = nullptr;
    bool called = false;
    // False where the general way takes over: at the token, or behind it.
    const auto take = [&](const Token& token) {
        switch (token.kind) {
        case Token::Kind::Name: {
            if (counting.pushVariable(token))
                return true;
            tnode* function = storyFunctionNamed(site.context, token);
            if (!function) {
                rest = &token;
                return false;
            }
            const std::optional<std::int32_t> result = callCounted(site, *function, counting.numbers());
            const std::size_t arity = function->code->arguments.count();
            if (!result) {
                counting.drop(arity);
                called = true;
                rest = &token + 1;
                return false;
            }
            counting.replaceTop(arity, *result);
            return true;
        }
        case Token::Kind::Constant: counting.push(token.constant.toInt()); break;
        case Token::Kind::Operator: counting.apply(token.op); break;
        default: counting.passOver(); break;
        }
        return true;
    };
    try {
        if (take(tokens.front())) {
            if (assigns)
                counting.takeAsTarget();
            for (auto token = tokens.begin() + 1; token != tokens.end() && take(*token); ++token) {
            }
        }
    } catch (const StoryFault&) {
        failOperation(site);
        return {};
    } catch (const Abort&) {
        site.failed = true;
        return {};
    }
    if (!rest)
        return counting.result();

    // Out of reach of the handlers above: the general way reports its own failures.
    if (rest == tokens.data())
        formula.countNoMore();
    return goOn(site, tokens, static_cast<std::size_t>(rest - tokens.data()), assigns, counting.numbers(),
                counting.target(), called ? nullptr : counting.last(), called);
}

/// Goes on from the token `first` as the tokens before would have left it: with the numbers on the stack, and
/// on top of them the result of the call before, if it left one there.
[[gnu::noinline]] Value Evaluation::goOn(const Site& site, const std::vector<Token>& tokens,
                                         std::size_t first, bool assigns,
                                         std::span<const std::int32_t> numbers,
                                         const tvarlist::Variable* target, const tvarlist::Variable* last,
                                         bool called) {
    std::optional<Value> result;
    if (called) {
        result = std::move(site.runtime.operands.back());
        site.runtime.operands.pop_back();
    }
    Evaluation evaluation(site.runtime, site.failed, site.line, site.context);
    for (const std::int32_t number : numbers)
        evaluation.push(Value(number));
    if (result)
        evaluation.push(std::move(*result));
    if (target)
        evaluation.target_ = {&site.context, target->name, 0};
    if (last)
        evaluation.lastVariable_ = {&site.context, last->name, 0};
    return evaluation.runTokens(tokens, first, assigns);
}

/// A function of that name, if no list of variables has ever held one: then the name stands for the function.
tnode* Evaluation::storyFunctionNamed(const tnode& context, const Token& token) {
    if (token.name.variable.mayNameVariable())
        return nullptr;
    tnode* function = context.findUp(token.name.symbol);
    return function && function->isFunction() ? function : nullptr;
}

} // namespace orvel
