// What the operators do. Both sides are always evaluated, those of "&&", "||" and "?" included.
#include "engine/expression/evaluation.hpp"

#include <compare>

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

std::int64_t calculate(Operator op, std::int64_t left, std::int64_t right) {
    const auto bits = static_cast<std::uint32_t>(left);
    const auto shift = static_cast<std::uint32_t>(right) % 32;

    switch (op) {
    case Operator::Add:
    case Operator::AddAssign: return left + right;
    case Operator::Subtract:
    case Operator::SubtractAssign: return left - right;
    case Operator::Multiply:
    case Operator::MultiplyAssign: return left * right;
    case Operator::Divide:
    case Operator::DivideAssign: return left / divisor(right);
    case Operator::Remainder:
    case Operator::RemainderAssign: return left % divisor(right);
    case Operator::BitAnd: return left & right;
    case Operator::BitOr: return left | right;
    case Operator::BitXor: return left ^ right;
    case Operator::ShiftLeft: return bits << shift;
    case Operator::ShiftRight: return bits >> shift;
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

} // namespace orvel
