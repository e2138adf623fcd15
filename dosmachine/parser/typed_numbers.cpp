/*
 * Reads numbers in two ways. ParseSmallNumber only looks, and tells a count of objects from other
 * numbers; ParseNumber consumes words and strings their digits together. Both accept digits as
 * well as number words, which cardinalValue finds by comparing with the spelt form of each value
 * in a range.
 */
#include "dosmachine/parser/typed_numbers.hpp"

#include "dosmachine/platform/counted_text.hpp"
#include "dosmachine/platform/letter_case.hpp"
#include "dosmachine/text/code_text.hpp"
#include "dosmachine/text/number_words.hpp"

#include <algorithm>
#include <charconv>

namespace kvz {

namespace {

constexpr std::string_view numberCharacters = "()-/0123456789[]";
constexpr std::string_view numberFillers = "()-/[\\]";

bool IsNumericToken(std::string_view word) {
    return !word.empty() && word.find_first_not_of(numberCharacters) == std::string_view::npos;
}

class DigitReader {
public:
    /// Returns false for a word that is no part of a number.
    bool read(std::string_view word) {
        if (const std::optional<std::int32_t> digit = cardinalValue(word, 0, 9)) {
            addDigit(*digit);
            return true;
        }
        // The test for an empty word is needed because `all_of` is true for no characters. A word
        // that is refused halfway has already added its first digits, so the caller must discard
        // this reader.
        return !word.empty() && std::ranges::all_of(word, [this](char c) { return readCharacter(c); });
    }

    // The arithmetic is unsigned, so a number that is too long wraps instead of overflowing:
    // 4294967301 gives 5.
    std::int32_t value() const { return static_cast<std::int32_t>(negative_ ? 0 - magnitude_ : magnitude_); }
    int leadingZeros() const { return leadingZeros_; }

private:
    bool readCharacter(char character) {
        if (isDigit(character)) {
            addDigit(character - '0');
            return true;
        }
        // A sign counts only before the first digit other than 0; later it is a mere filler, as in
        // "711-12", which gives 71112.
        if (character == '-' && !digitSeen_)
            negative_ = true;
        return contains(numberFillers, character);
    }

    void addDigit(int digit) {
        // Zeros in front are counted apart, for the value cannot show them: "030" gives 30 and one
        // leading zero.
        digitSeen_ = digitSeen_ || digit != 0;
        if (digitSeen_)
            magnitude_ = magnitude_ * 10 + digit;
        else
            ++leadingZeros_;
    }

    std::uint32_t magnitude_ = 0;
    int leadingZeros_ = 0;
    bool negative_ = false;
    bool digitSeen_ = false;
};

} // namespace

std::optional<std::int32_t> decimalValue(std::string_view text) {
    // `from_chars` takes a minus but no plus. The digit is required so that "+-5" stays invalid.
    if (text.size() > 1 && text.front() == '+' && isDigit(text[1]))
        text.remove_prefix(1);
    std::int32_t value = 0;
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    // Fails for an empty text, for a rest such as the "a" of "12a", and for a value outside 32
    // bits.
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> cardinalValue(std::string_view word, int first, int last) {
    for (int value = first; value <= last; ++value) {
        if (word == CardinalWord(value))
            return value;
    }
    return std::nullopt;
}

SmallNumber ParseSmallNumber(const CommandWords& words) {
    const std::string& word = words.current();
    std::optional<std::int32_t> value = decimalValue(word);
    if (!value)
        value = cardinalValue(word, 2, maxCount); // "ein" is an article
    if (!value)
        return {.kind = IsNumericToken(word) ? NumberKind::Other : NumberKind::None};

    // "3" before a noun is a count. "03" is not, nor is "3" before "44", where it begins a longer
    // number.
    const bool isCount = *value >= 1 && *value <= maxCount && !word.starts_with('0') &&
                         !IsNumericToken(words[words.CurrentWord + 1]);
    return {.kind = isCount ? NumberKind::Count : NumberKind::Other, .value = *value};
}

TypedNumber ParseNumber(World& world) {
    CommandWords& words = world.words;
    DigitReader number;
    std::string text;
    // Each word is tried on a copy, which replaces `number` only once the whole word has been
    // accepted.
    for (DigitReader longer; longer.read(words.current()); ++words.CurrentWord) {
        number = longer;
        appendCut(text, words.current() + ' ', wordCapacity);
    }
    // The loop stops on the first foreign word, so this goes back by one, even when nothing was
    // read.
    words.CurrentWord = std::max(words.CurrentWord - 1, 0);
    if (!text.empty())
        text.pop_back();

    world.set(Register::LeadingZeros, number.leadingZeros());
    // A lone "0" is found through its leading zero, while fillers without a digit are not a
    // number.
    return {.found = number.value() != 0 || number.leadingZeros() > 0,
            .value = number.value(),
            .text = escapeTextCodes(text)};
}

} // namespace kvz
