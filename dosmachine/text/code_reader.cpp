/*
 * Walks once through a private copy of the text, with `position_` marking what is still unread.
 * Plain runs, characters and digits go through `take`, which also turns "%" into an apostrophe,
 * while `skip` and `codeLetter` move on by themselves and see the character as written. The
 * operand readers are built from `character` and `number` and get their values from the world.
 */
#include "dosmachine/text/code_reader.hpp"

#include "dosmachine/platform/counted_text.hpp"
#include "dosmachine/platform/letter_case.hpp"
#include "dosmachine/world/operands.hpp"

#include <algorithm>

namespace kvz {

CodeReader::CodeReader(std::string_view text, const World& world, ObjectId& lastTextObject)
    : text_(cut(text, textCapacity)), world_(world), lastTextObject_(lastTextObject) {}

std::string_view CodeReader::textBefore(char delimiter) {
    // Without a delimiter `find` gives npos and `take` yields the whole rest. The delimiter itself
    // stays unread, so the caller has to skip it.
    return take(rest().find(delimiter));
}

bool CodeReader::skip(char character) {
    if (!rest().starts_with(character))
        return false;
    ++position_;
    return true;
}

char CodeReader::codeLetter() {
    return atEnd() ? '\0' : text_[position_++];
}

std::optional<char> CodeReader::character() {
    return atEnd() ? std::nullopt : std::optional(take(1).front());
}

std::optional<Byte> CodeReader::number() {
    // The characters are used up even if they turn out not to be a number. "20" gives 2 * 16 + 0 =
    // 32, and a single "2" at the end gives nothing.
    const std::string_view digits = take(2);
    if (digits.size() < 2 || digits.find_first_not_of(hexDigits) != std::string_view::npos)
        return std::nullopt;
    return toByte(hexDigits.find(digits[0]) * 16 + hexDigits.find(digits[1]));
}

Byte CodeReader::decimalNumber() {
    int value = 0;
    // Stops at the first character that is no digit: "12x" gives 12 and leaves "x", "1234" gives
    // 123 and leaves "4", and no digit at all gives 0.
    for (int count = 0; count < 3 && !atEnd() && isDigit(rest().front()); ++count)
        value = value * 10 + (take(1).front() - '0');
    return toByte(value);
}

std::optional<ObjectId> CodeReader::TextCodeObjectRef() {
    if (skip('*'))
        return lastTextObject_;
    // Both parts are read before either is checked, so a malformed reference still uses up as many
    // as three characters and leaves the last object as it was.
    const std::optional<char> type = character();
    const std::optional<Byte> index = number();
    if (!type || !index)
        return std::nullopt;
    lastTextObject_ = toByte(OperandValue(world_, {typeOfLetter(*type), *index}));
    return lastTextObject_;
}

std::optional<Case> CodeReader::TextCodeCase() {
    const std::optional<char> letter = character();
    if (!letter)
        return std::nullopt;
    if (contains("1Aa", *letter))
        return Case::Accusative;
    // Any other character counts as the nominative; nothing is returned just at the end of the
    // text.
    return contains("2Dd", *letter) ? Case::Dative : Case::Nominative;
}

std::optional<std::int32_t> CodeReader::TextCodeOperand() {
    const std::optional<Byte> type = number();
    const std::optional<Byte> index = number();
    if (!type || !index)
        return std::nullopt;
    return OperandValue(world_, {OperandType{*type}, *index});
}

/// Anywhere but as a code letter, "%" stands for an apostrophe.
std::string_view CodeReader::take(std::size_t count) {
    const std::string_view taken = rest().substr(0, count);
    // `taken` looks into `text_`, so replacing in place changes what the caller sees. The start
    // has to be worked out before `position_` moves, and the view holds no longer than the reader.
    const auto start = text_.begin() + static_cast<std::ptrdiff_t>(position_);
    std::replace(start, start + std::ssize(taken), '%', '\'');
    position_ += taken.size();
    return taken;
}

} // namespace kvz
