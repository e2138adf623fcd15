/*
 * Trims, replaces, splits and checks story text, mostly by moving a view along the text and
 * copying just what is returned. isNumber and parseInt belong together: the first checks the form,
 * the second computes without checking, and neither looks at the range.
 */
#include "engine/strlib/text.hpp"

#include "engine/global.hpp"
#include "engine/strlib/charset.hpp"

#include <algorithm>

namespace orvel {
namespace {

bool isSpace(char c) {
    return c == ' ' || isControl(c);
}

std::string_view withoutSign(std::string_view number) {
    // Takes off one sign at most, so "--5" leaves "-5" and isNumber refuses it.
    return number.starts_with('-') ? number.substr(1) : number;
}

} // namespace

std::string_view trimLeft(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return trimLeft(text);
}

std::string withoutQuotes(std::string_view text) {
    std::string bare(text);
    std::erase(bare, '"');
    return bare;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at every position without ever shortening the text; skipping
    // the loop returns the text unchanged.
    while (!from.empty()) {
        const std::size_t found = text.find(from);
        if (found == std::string_view::npos)
            break;
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
        // Asked after each replacement, so a growing result is stopped early.
        if (result.size() + text.size() > maxTextSize)
            throw StoryFault();
    }
    result += text;
    return result;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    // A line end at the very end adds no empty line, but one in the middle does: "a\n\nb\n" gives
    // "a", "" and "b". An empty text has no lines.
    for (; !text.empty(); text = behind(text, '\n')) {
        std::string_view line = before(text, '\n');
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return lines;
}

bool isIdentifier(std::string_view text) {
    const auto isNameCharacter = [](char c) { return isLetter(c) || isDigit(c) || contains("_[]", c); };
    return !text.empty() && !isDigit(text.front()) && std::ranges::all_of(text, isNameCharacter);
}

bool isNumber(std::string_view text) {
    const std::string_view digits = withoutSign(text);
    return !digits.empty() && std::ranges::all_of(digits, isDigit);
}

std::int32_t parseInt(std::string_view text) {
    // Unsigned, so that too many digits wrap around instead of overflowing: "4294967297" gives 1.
    // It also lets "-2147483648" come out right.
    std::uint32_t value = 0;
    for (const char c : withoutSign(text))
        value = value * 10 + static_cast<unsigned char>(c) - '0';
    return static_cast<std::int32_t>(text.starts_with('-') ? 0 - value : value);
}

} // namespace orvel
