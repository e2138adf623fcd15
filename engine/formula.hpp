// A postfix expression. It is cut into tokens when it first runs, and never again.
#pragma once

#include "engine/operators.hpp"
#include "engine/value.hpp"

#include <memory>
#include <string>
#include <vector>

namespace orvel {

struct Token;

class Formula {
public:
    explicit Formula(std::string postfix = {});
    Formula(Formula&&) noexcept;
    Formula& operator=(Formula&&) noexcept;
    ~Formula();

    const std::string& text() const { return text_; }
    /// Whether its last operator assigns, which makes a variable at its start the target. Valid once it is
    /// cut.
    bool assigns() const { return assigns_; }

    const std::vector<Token>& tokens(SymbolTable& symbols) const {
        if (!isCut_)
            cut(symbols);
        return tokens_;
    }

    /// Whether it holds nothing but plain names, integers and operators, and no more than longestCount of
    /// them: then it can be worked out on integers alone when its names are integer variables. Valid once it
    /// is cut.
    bool mayCount() const { return mayCount_; }
    /// For one whose first name was no integer variable: most such names are members or globals, which
    /// stay what they are, so it is not tried again.
    void countNoMore() const { mayCount_ = false; }
    static constexpr std::size_t longestCount = 32;

private:
    void cut(SymbolTable& symbols) const;

    std::string text_;
    mutable std::vector<Token> tokens_;
    mutable bool assigns_ = false;
    mutable bool isCut_ = false;
    mutable bool mayCount_ = false;
};

/// A name in an expression, with the array index behind it if it has one.
struct Name {
    Symbol symbol;
    /// What a variable of this name is called.
    Symbol variable;
    std::unique_ptr<Formula> index;
};

/// A stretch of a string literal. The word in a placeholder's noun slot is a piece of its own.
struct LiteralPiece {
    std::string text;
    /// For a noun slot: the variable that it may name, and the word as an expression.
    Symbol variable;
    Formula word;
};

struct Token {
    enum class Kind { Constant, PlaceholderLiteral, Name, Operator, Ignored, Malformed };

    Kind kind = Kind::Ignored;
    Operator op = Operator::Then;
    /// Whether a name that is found nowhere is an attribute for a `has` that follows.
    bool mayBeAttribute = false;
    /// Of a name: where it stood among the variables when it was last looked up as an integer variable.
    mutable std::uint16_t variableHint = 0;
    Value constant;
    Name name;
    /// The parts in front of the last "." of a dotted name.
    std::vector<Name> path;
    std::vector<LiteralPiece> pieces;
    /// Of a dotted name: the whole as written, for error reports.
    std::string text;
};

} // namespace orvel
