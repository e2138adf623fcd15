// What the operators do. Both sides are always evaluated, those of "&&", "||" and "?" included.
#include "engine/expression/evaluation.hpp"

#include <array>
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

/// What integerResult gives for two integers kept as numbers.
std::int32_t numberResult(Operator op, std::int32_t left, std::int32_t right) {
    switch (op) {
    case Operator::Equal: return left == right;
    case Operator::NotEqual: return left != right;
    case Operator::Less: return left < right;
    case Operator::Greater: return left > right;
    case Operator::LessOrEqual: return left <= right;
    case Operator::GreaterOrEqual: return left >= right;
    case Operator::And: return left != 0 && right != 0;
    case Operator::Or: return left != 0 || right != 0;
    default: return wrapped(calculate(op, left, right));
    }
}

/// One run through an expression that only counts: integer variables of one list, integers and operators.
/// It keeps the values as plain integers and otherwise does what the operators below do, failures included.
class Counting {
public:
    explicit Counting(tvarlist& variables) : variables_(variables) {}

    void pushVariable(const tvarlist::Variable& variable) {
        push(variables_.getValue(variable)->toInt());
        last_ = &variable;
    }
    void push(std::int32_t number) {
        numbers_[size_++] = number;
        last_ = nullptr;
    }
    void takeAsTarget() { target_ = last_; }
    void passOver() { last_ = nullptr; }
    void apply(Operator op);

    /// Throws StoryFault when the expression leaves nothing and assigns nothing.
    Value result() const {
        if (size_ > 0)
            return Value(numbers_[size_ - 1]);
        if (!target_)
            throw StoryFault();
        return *variables_.getValue(*target_);
    }

private:
    /// Throws StoryFault when there are fewer, as the stack of values does.
    std::int32_t* top(std::size_t count) {
        if (count > size_)
            throw StoryFault();
        return &numbers_[size_ - count];
    }
    void replaceTop(std::size_t count, std::int32_t number) {
        size_ -= count;
        push(number);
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
    std::array<std::int32_t, Formula::longestCount> numbers_;
    std::size_t size_ = 0;
    const tvarlist::Variable* target_ = nullptr;
    const tvarlist::Variable* last_ = nullptr;
};

void Counting::apply(Operator op) {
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
    case Operator::Assign:
        store(target_, top(2)[1]);
        size_ -= 2;
        break;
    default: {
        const std::int32_t* operands = top(2);
        const std::int32_t number = numberResult(op, operands[0], operands[1]);
        if (isAssignment(op)) {
            store(target_, number);
            size_ -= 2;
        } else {
            replaceTop(2, number);
        }
    }
    }
    last_ = nullptr;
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

/// The variables that the names stand for, or false when a name is no integer variable of the context that
/// holds a number. Looked up once: nothing in an expression that only counts adds or removes a variable.
bool Evaluation::findCounters(const std::vector<Token>& tokens,
                              std::span<const tvarlist::Variable*> counters) {
    const tvarlist& variables = context_->variables;
    // From the last: a call's name stands behind its arguments.
    for (std::size_t i = tokens.size(); i-- > 0;) {
        const Token& token = tokens[i];
        if (token.kind != Token::Kind::Name)
            continue;
        const tvarlist::Variable* variable = variables.find(token.name.variable, token.variableHint);
        if (!variable || variable->type != ValueType::Integer ||
            !variables.getValue(*variable)->isPlainNumber())
            return false;
        counters[i] = variable;
    }
    return true;
}

/// Most expressions in loops only count. They give the same as token by token, without a single text.
[[gnu::flatten]] std::optional<Value> Evaluation::count(const std::vector<Token>& tokens, bool assigns) {
    // An expression aimed at an object may go on in the calling function.
    std::array<const tvarlist::Variable*, Formula::longestCount> counters;
    if (context_->caller || !findCounters(tokens, counters))
        return std::nullopt;

    Counting counting(context_->variables);
    const auto take = [&](const Token& token, std::size_t i) {
        switch (token.kind) {
        case Token::Kind::Name: counting.pushVariable(*counters[i]); break;
        case Token::Kind::Constant: counting.push(token.constant.toInt()); break;
        case Token::Kind::Operator: counting.apply(token.op); break;
        default: counting.passOver(); break;
        }
    };
    try {
        take(tokens.front(), 0);
        if (assigns)
            counting.takeAsTarget();
        std::size_t i = 1;
        for (auto token = tokens.begin() + 1; token != tokens.end(); ++token)
            take(*token, i++);
    } catch (const StoryFault&) {
        failOperation();
        return Value();
    }
    return counting.result();
}

} // namespace orvel
