// A value of the story language. To a story every value is a text with a type; here a text that spells an
// integer is always kept as that number, and any other text is shared, so that a copy costs next to nothing.
#pragma once

#include "engine/strlib/text.hpp"
#include "engine/symbol.hpp"

#include <compare>
#include <cstdint>
#include <memory>
#include <string>

namespace orvel {

enum class ValueType { Integer, String, Object, Void, Attribute };

class Value {
public:
    /// The integer 0.
    Value() = default;
    explicit Value(std::int32_t number) : number_(number) {}
    /// Throws StoryFault for a text longer than maxTextSize.
    Value(ValueType type, std::string text);
    Value(ValueType type, Symbol text);

    static Value ofTruth(bool truth) { return Value(truth ? 1 : 0); }
    static Value noObject() { return {ValueType::Object, Symbol::null()}; }

    ValueType type() const { return type_; }
    bool isInteger() const { return type_ == ValueType::Integer; }
    /// Nothing is ever converted: the text stays as it is.
    void setType(ValueType type) { type_ = type; }

    /// An integer that is kept as a number, not as a text.
    bool isPlainNumber() const { return isInteger() && isNumber(); }

    std::string text() const;
    std::int32_t toInt() const { return isNumber() ? number_ : parseInt(sharedText()); }
    /// The text as a name; no symbol when the story has no such name.
    Symbol toSymbol(const SymbolTable& symbols) const { return symbol_ ? symbol_ : symbols.find(text()); }

    /// Only "0" is false.
    bool isTrue() const { return !isNumber() || number_ != 0; }
    bool isNull() const { return !isNumber() && sharedText() == Symbol::null().text(); }

    /// Compares the texts; the types do not matter.
    bool operator==(const Value& other) const {
        if (isNumber() || other.isNumber())
            return isNumber() && other.isNumber() && number_ == other.number_;
        return symbol_ && other.symbol_ ? symbol_ == other.symbol_ : sharedText() == other.sharedText();
    }

    /// Byte by byte.
    std::strong_ordering compareText(const Value& other) const;
    /// Becomes the string of both texts. Throws StoryFault when that is too long.
    void append(const Value& other);

private:
    bool isNumber() const { return !symbol_ && !computed_; }
    const std::string& sharedText() const { return symbol_ ? symbol_.text() : *computed_; }

    ValueType type_ = ValueType::Integer;
    std::int32_t number_ = 0;
    Symbol symbol_;
    std::shared_ptr<const std::string> computed_;
};

/// What a variable holds before its first assignment.
Value defaultValueOfType(ValueType type);

} // namespace orvel
