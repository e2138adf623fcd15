// Code page 850, the character set of every text inside the machine, and the one place where the
// UTF-8 of our sources and of the outside world is converted to it and back.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kvz {

/// The characters 128 to 255; the lower half is ASCII.
inline constexpr std::u32string_view codePageUpperHalf = U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒ"
                                                         U"áíóúñÑªº¿®¬½¼¡«»░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐"
                                                         U"└┴┬├─┼ãÃ╚╔╩╦╠═╬¤ðÐÊËÈıÍÎÏ┘┌█▄¦Ì▀"
                                                         U"ÓßÔÒõÕµþÞÚÛÙýÝ¯´\u00AD±‗¾¶§÷¸°¨·¹³²■\u00A0";

constexpr char32_t toUnicode(char character) {
    const auto code = static_cast<unsigned char>(character);
    return code < 128 ? code : codePageUpperHalf[code - 128];
}

/// Nothing for a character that the code page lacks.
constexpr std::optional<char> fromUnicode(char32_t character) {
    if (character < 128)
        return static_cast<char>(character);
    const std::size_t index = codePageUpperHalf.find(character);
    if (index == std::u32string_view::npos)
        return std::nullopt;
    return static_cast<char>(128 + index);
}

/// Removes the first character of a UTF-8 text that is not empty and converts it. What is malformed or
/// missing from the code page becomes "?".
constexpr char takeDosCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (lead < 0x80)
        return static_cast<char>(lead);
    int missing = (lead >= 0xC0) + (lead >= 0xE0) + (lead >= 0xF0);
    char32_t character = lead & (0x3F >> missing);
    for (; missing > 0 && !utf8.empty() && (utf8.front() & 0xC0) == 0x80; --missing) {
        character = character << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    return missing == 0 && character >= 0x80 ? fromUnicode(character).value_or('?') : '?';
}

std::string toDos(std::string_view utf8);
std::string toUtf8(std::string_view dos);

/// What a character looks like in a screen cell, where the control codes are little pictures.
char32_t glyphOf(char character);
void appendUtf8(std::string& text, char32_t character);

/// A string literal converted while compiling.
template <std::size_t Size>
struct DosLiteral {
    constexpr DosLiteral(const auto& literal) {
        for (std::string_view utf8(literal, Size - 1); !utf8.empty();)
            characters[length++] = takeDosCharacter(utf8);
    }

    std::array<char, Size> characters{};
    std::size_t length = 0;
};

template <typename Literal>
DosLiteral(const Literal&) -> DosLiteral<sizeof(Literal)>;

/// `"Schlüssel"_dos`
template <DosLiteral Literal>
constexpr std::string_view operator""_dos() {
    return {Literal.characters.data(), Literal.length};
}

/// `U'ä'_dos`
constexpr char operator""_dos(char32_t character) {
    return fromUnicode(character).value_or('?');
}

} // namespace kvz
