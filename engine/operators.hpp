// The operators of the story language. In program text and postfix text each is a single byte.
#pragma once

#include "engine/tokenizer.hpp"

#include <array>
#include <string_view>

namespace orvel {

// Operators of one character are their own ASCII code. The others start at 128, beyond ASCII, so
// they cannot clash with plain program text.
enum class Operator : unsigned char {
    NextArgument = ' ',
    Not = '!',
    Remainder = '%',
    BitAnd = '&',
    Multiply = '*',
    Add = '+',
    Subtract = '-',
    Divide = '/',
    Else = ':',
    Less = '<',
    Assign = '=',
    Greater = '>',
    Then = '?',
    BitXor = '^',
    BitOr = '|',
    Complement = '~',
    // Written with two characters. Compiled stories hold these bytes.
    Equal = 128,
    // The values run on from 128, up to 144 for ShiftRight. Inserting or reordering entries would
    // change the meaning of bytes in compiled stories.
    NotEqual,
    LessOrEqual,
    GreaterOrEqual,
    // The five compound assignments, 132 to 136, must stay together, as isAssignment tests them as
    // a range.
    AddAssign,
    SubtractAssign,
    MultiplyAssign,
    DivideAssign,
    RemainderAssign,
    PostIncrement,
    PostDecrement,
    And,
    Or,
    PreIncrement,
    PreDecrement,
    ShiftLeft,
    ShiftRight,
};

struct OperatorRow {
    Operator code;
    std::string_view spelling;
    /// Higher binds tighter; equal ones associate to the left.
    int priority;
};

// The levels are not those of C: `||` and `|` share level 1, so `a||b|c` groups as `(a||b)|c`. The
// spellings `++` and `--` appear twice, and a search from the top meets the postfix row first.
constexpr auto OperatorPriorityTable = std::to_array<OperatorRow>({
    {Operator::NextArgument, " ", 0},
    {Operator::Assign, "=", 0},
    {Operator::AddAssign, "+=", 0},
    {Operator::SubtractAssign, "-=", 0},
    {Operator::MultiplyAssign, "*=", 0},
    {Operator::DivideAssign, "/=", 0},
    {Operator::RemainderAssign, "%=", 0},
    {Operator::Then, "?", 1},
    {Operator::Else, ":", 1},
    {Operator::Or, "||", 1},
    {Operator::BitOr, "|", 1},
    {Operator::BitXor, "^", 1},
    {Operator::And, "&&", 2},
    {Operator::BitAnd, "&", 2},
    {Operator::Equal, "==", 3},
    {Operator::NotEqual, "!=", 3},
    {Operator::Less, "<", 3},
    {Operator::Greater, ">", 3},
    {Operator::LessOrEqual, "<=", 3},
    {Operator::GreaterOrEqual, ">=", 3},
    {Operator::ShiftLeft, "<<", 3},
    {Operator::ShiftRight, ">>", 3},
    {Operator::Add, "+", 4},
    {Operator::Subtract, "-", 4},
    {Operator::Multiply, "*", 5},
    {Operator::Divide, "/", 5},
    {Operator::Remainder, "%", 5},
    {Operator::Not, "!", 6},
    {Operator::Complement, "~", 6},
    {Operator::PostIncrement, "++", 6},
    {Operator::PostDecrement, "--", 6},
    {Operator::PreIncrement, "++", 6},
    {Operator::PreDecrement, "--", 6},
});

// Built from the table at compile time, so a new row is enough to extend it. It holds the code
// bytes, not the spellings: `==` adds byte 128.
constexpr CharSet OperatorCharSet = [] {
    CharSet set;
    for (const OperatorRow& row : OperatorPriorityTable) {
        const char byte = static_cast<char>(row.code);
        // The length is given because a single byte has no terminator.
        set.add({&byte, 1});
    }
    return set;
}();

constexpr bool isAssignment(Operator op) {
    // Assign has the code of `=`, far below the range, and needs its own test. PostIncrement, at
    // 137, is just outside.
    return op == Operator::Assign || (op >= Operator::AddAssign && op <= Operator::RemainderAssign);
}

} // namespace orvel
