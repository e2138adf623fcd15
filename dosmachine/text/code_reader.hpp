// Takes a text apart into plain runs, code letters and their operands. It cannot pass the end of the text:
// an operand that is cut off or malformed reads as nothing.
#pragma once

#include "dosmachine/world/world.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kvz {

class CodeReader {
public:
    /// `lastTextObject` is what "*" stands for, and is set by every object reference.
    CodeReader(std::string_view text, const World& world, ObjectId& lastTextObject);

    std::string_view rest() const { return std::string_view(text_).substr(position_); }
    bool atEnd() const { return position_ == text_.size(); }

    /// The text up to the next `delimiter` or the end.
    std::string_view textBefore(char delimiter);

    /// Passes over the next character if it is this one.
    bool skip(char character);

    /// 0 at the end of the text.
    char codeLetter();
    std::optional<char> character();

    /// Two hexadecimal digits.
    std::optional<Byte> number();

    /// Up to three decimal digits, modulo 256.
    Byte decimalNumber();

    std::optional<ObjectId> TextCodeObjectRef();
    std::optional<Case> TextCodeCase();
    std::optional<std::int32_t> TextCodeOperand();

private:
    std::string_view take(std::size_t count);

    std::string text_;
    std::size_t position_ = 0;
    const World& world_;
    ObjectId& lastTextObject_;
};

} // namespace kvz
