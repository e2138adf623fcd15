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

Value calculate(Operator op, const Value& leftValue, const Value& rightValue) {
    const std::int64_t left = leftValue.toInt();
    const std::int64_t right = rightValue.toInt();
    const auto bits = static_cast<std::uint32_t>(left);
    const auto shift = static_cast<std::uint32_t>(right) % 32;

    switch (op) {
    case Operator::Add:
    case Operator::AddAssign: return Value(wrapped(left + right));
    case Operator::Subtract:
    case Operator::SubtractAssign: return Value(wrapped(left - right));
    case Operator::Multiply:
    case Operator::MultiplyAssign: return Value(wrapped(left * right));
    case Operator::Divide:
    case Operator::DivideAssign: return Value(wrapped(left / divisor(right)));
    case Operator::Remainder:
    case Operator::RemainderAssign: return Value(wrapped(left % divisor(right)));
    case Operator::BitAnd: return Value(wrapped(left & right));
    case Operator::BitOr: return Value(wrapped(left | right));
    case Operator::BitXor: return Value(wrapped(left ^ right));
    case Operator::ShiftLeft: return Value(wrapped(bits << shift));
    case Operator::ShiftRight: return Value(wrapped(bits >> shift));
    default: throw StoryFault();
    }
}

Value join(const Value& left, const Value& right) {
    return {ValueType::String, left.text() + right.text()};
}

/// The type of the left side decides between numbers and texts.
std::strong_ordering order(const Value& left, const Value& right) {
    return left.isInteger() ? left.toInt() <=> right.toInt() : left.text() <=> right.text();
}

Value combine(Operator op, const Value& left, const Value& right) {
    switch (op) {
    case Operator::Equal: return Value::ofTruth(left == right);
    case Operator::NotEqual: return Value::ofTruth(left != right);
    case Operator::Less: return Value::ofTruth(std::is_lt(order(left, right)));
    case Operator::Greater: return Value::ofTruth(std::is_gt(order(left, right)));
    case Operator::LessOrEqual: return Value::ofTruth(std::is_lteq(order(left, right)));
    case Operator::GreaterOrEqual: return Value::ofTruth(std::is_gteq(order(left, right)));
    case Operator::And: return Value::ofTruth(left.isTrue() && right.isTrue());
    case Operator::Or: return Value::ofTruth(left.isTrue() || right.isTrue());
    case Operator::Assign: return right;
    case Operator::Add:
        return left.isInteger() && right.isInteger() ? calculate(op, left, right) : join(left, right);
    case Operator::AddAssign: return left.isInteger() ? calculate(op, left, right) : join(left, right);
    default: return calculate(op, left, right);
    }
}

} // namespace

void Evaluation::apply(Operator op) {
    switch (op) {
    case Operator::NextArgument:
    case Operator::Then: return;
    case Operator::Else: return choose();
    case Operator::Not: return replaceTop(1, Value::ofTruth(!top(1)[0].isTrue()));
    case Operator::Complement: return replaceTop(1, Value(~top(1)[0].toInt()));
    case Operator::PostIncrement: step(1); return;
    case Operator::PostDecrement: step(-1); return;
    case Operator::PreIncrement: return replaceTop(1, step(1));
    case Operator::PreDecrement: return replaceTop(1, step(-1));
    default: break;
    }

    const std::span<Value> operands = top(2);
    Value result = combine(op, operands[0], operands[1]);
    if (!isAssignment(op))
        return replaceTop(2, std::move(result));
    drop(2);
    runtime_.assign(required(target_.node), target_.variable, target_.index, std::move(result), line_);
}

/// The value for a true condition decides the type of the result, whichever is chosen.
void Evaluation::choose() {
    const std::span<Value> operands = top(3);
    Value chosen = operands[operands[0].isTrue() ? 1 : 2];
    chosen.setType(ValueType::String);
    replaceTop(3, operands[1].isInteger() ? Value(chosen.toInt()) : chosen);
}

/// Changes the variable that was just pushed and returns its new value.
Value Evaluation::step(std::int32_t amount) {
    tnode& node = required(lastVariable_.node);
    Value stepped = calculate(Operator::Add, top(1)[0], Value(amount));
    runtime_.assign(node, lastVariable_.variable, lastVariable_.index, stepped, line_);
    return stepped;
}

} // namespace orvel
