/*
 * Converts between Windows-1252 and UTF-8 and changes letters by way of Unicode code points.
 * toUnicode and fromUnicode share one table for the 32 bytes where the two sets differ, and
 * takeCharacter decodes UTF-8 for both the check and the conversion. The table for lower case is
 * built from the same functions at compile time.
 */
#include "engine/strlib/charset.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace orvel {
namespace {

// Windows-1252 is the start of Unicode, but for these 32 bytes.
constexpr char32_t firstSpecialByte = 0x80;
// The position is the byte minus 0x80: € at 0 is byte 0x80, Ÿ at 31 is 0x9F. Bytes without a
// character stand for themselves to keep the rest in step.
constexpr std::u32string_view specialCharacters = U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(specialCharacters.size() == 32);

constexpr bool isSpecial(char32_t code) {
    return code >= firstSpecialByte && code < firstSpecialByte + specialCharacters.size();
}

constexpr char32_t toUnicode(char c) {
    const char32_t code = static_cast<unsigned char>(c);
    return isSpecial(code) ? specialCharacters[code - firstSpecialByte] : code;
}

constexpr char fromUnicode(char32_t code) {
    // Codes 0x80 to 0x9F must go through the table: U+0081 is found there, U+0080 is not and
    // becomes "?".
    if (code <= U'ÿ' && !isSpecial(code))
        return static_cast<char>(code);
    const std::size_t index = specialCharacters.find(code);
    return index == std::u32string_view::npos ? '?' : static_cast<char>(firstSpecialByte + index);
}

constexpr std::array<char, 256> lowerCaseTable = [] {
    // Both strings must pair up position by position. They leave out × and ÷, which lie among the
    // accented letters.
    constexpr std::u32string_view upper = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŠŒŽŸ";
    constexpr std::u32string_view lower = U"abcdefghijklmnopqrstuvwxyzàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþšœžÿ";
    std::array<char, 256> table{};
    // Starts with each byte mapped to itself, so whatever is no capital stays unchanged.
    for (std::size_t code = 0; code < table.size(); ++code)
        table[code] = static_cast<char>(code);
    for (std::size_t i = 0; i < upper.size(); ++i)
        table[static_cast<unsigned char>(fromUnicode(upper[i]))] = fromUnicode(lower[i]);
    return table;
}();

/// Takes one character off the front; when it is malformed, one byte.
std::optional<char32_t> takeCharacter(std::string_view& utf8) {
    // The text must not be empty. Only the lead byte is taken off until the whole character has
    // passed, so a failure goes on with the very next byte.
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Rejects a continuation byte as lead, leads from 0xF8 on, and a character cut off by the end.
    if (lead < 0xC0 || lead >= 0xF8 || utf8.size() < following)
        return std::nullopt;
    // Keeps the payload bits of the lead. For € (E2 82 AC) that is 2; the next bytes make it 0x82
    // and then 0x20AC.
    char32_t code = lead & (0x3F >> following);
    for (const char byte : utf8.substr(0, following)) {
        if (!isContinuationByte(byte))
            return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }

    constexpr std::array<char32_t, 4> smallestOfLength{0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses a code written with more bytes than it needs: C0 80 gives 0, below the 0x80 that two
    // bytes require.
    if (code < smallestOfLength[following] || code > 0x10FFFF || isSurrogate)
        return std::nullopt;
    utf8.remove_prefix(following);
    return code;
}

} // namespace

bool isValidUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        if (!takeCharacter(bytes))
            return false;
    }
    return true;
}

std::string fromUtf8(std::string_view utf8) {
    std::string text;
    // Enough room, as a character takes at least one byte and yields exactly one.
    text.reserve(utf8.size());
    while (!utf8.empty())
        text += fromUnicode(takeCharacter(utf8).value_or(U'?'));
    return text;
}

std::string toUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const char c : text) {
        const char32_t code = toUnicode(c);
        if (code < 0x80) {
            utf8 += c;
            continue;
        }
        // ü, 0xFC, becomes C3 BC. Three bytes are the most needed, since the whole character set
        // lies below U+10000.
        if (code < 0x800) {
            utf8 += static_cast<char>(0xC0 | code >> 6);
        } else {
            utf8 += static_cast<char>(0xE0 | code >> 12);
            utf8 += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        }
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
    return utf8;
}

char lowerCase(char c) {
    // The cast matters where char is signed: ä would otherwise be a negative index.
    return lowerCaseTable[static_cast<unsigned char>(c)];
}

std::string lowerCase(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered)
        c = lowerCase(c);
    return lowered;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Texts of different length are unequal.
    return std::ranges::equal(a, b, [](char x, char y) { return lowerCase(x) == lowerCase(y); });
}

std::string capitalized(std::string text) {
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
        text.front() += 'A' - 'a';
    return text;
}

std::string transliterate(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (const char c : text) {
        // Compares code points, so the cases do not depend on whether char is signed.
        switch (toUnicode(c)) {
        case U'ä': plain += "ae"; break;
        case U'ö': plain += "oe"; break;
        case U'ü': plain += "ue"; break;
        case U'ß': plain += "ss"; break;
        default: plain += c;
        }
    }
    return plain;
}

} // namespace orvel
