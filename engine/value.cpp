/*
 * Decides how a value is kept: as a number if its text is the exact spelling of one, otherwise as
 * a shared string or symbol. Equality relies on this, since it takes a number and a text to be
 * different without comparing them.
 */
#include "engine/value.hpp"

#include "engine/global.hpp"

#include <charconv>
#include <optional>

namespace orvel {
namespace {

/// The integer that prints as exactly this text: "007" and "-0" are none.
std::optional<std::int32_t> spelledInteger(std::string_view text) {
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Printing the number again also rejects "12a", where from_chars stops early without an error.
    if (error != std::errc() || std::to_string(number) != text)
        return std::nullopt;
    return number;
}

} // namespace

Value::Value(ValueType type, std::string text) : type_(type) {
    if (text.size() > maxTextSize)
        throw StoryFault();
    if (const auto number = spelledInteger(text))
        number_ = *number;
    else
        computed_ = std::make_shared<const std::string>(std::move(text));
}

Value::Value(ValueType type, Symbol text) : type_(type) {
    if (const auto number = spelledInteger(text.text()))
        number_ = *number;
    else
        symbol_ = text;
}

std::string Value::text() const {
    return isNumber() ? std::to_string(number_) : sharedText();
}

std::strong_ordering Value::compareText(const Value& other) const {
    // As texts, "10" comes before "9".
    return text() <=> other.text();
}

// Appending 2 to 1 gives a string that is kept as the number 12.
void Value::append(const Value& other) {
    *this = Value(ValueType::String, text() + other.text());
}

Value defaultValueOfType(ValueType type) {
    switch (type) {
    case ValueType::String: return {type, Symbol::empty()};
    case ValueType::Object: return Value::noObject();
    default: return {};
    }
}

} // namespace orvel
