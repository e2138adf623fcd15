// Windows-1252, the character set of all story text: conversion from and to UTF-8, letter case, umlauts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvel {

bool isValidUtf8(std::string_view bytes);
/// Whether the byte carries on a UTF-8 character that an earlier byte began.
constexpr bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}
/// What Windows-1252 lacks, and every malformed byte, becomes "?".
std::string fromUtf8(std::string_view utf8);
std::string toUtf8(std::string_view text);

/// German text, written readably in a source file: `"ungültiger Index"_de`.
inline std::string operator""_de(const char* utf8, std::size_t length) {
    return fromUtf8({utf8, length});
}

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// A to Z and a to z: the letters that names of the story language are made of.
constexpr bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr bool isControl(char c) {
    return static_cast<unsigned char>(c) < ' ';
}

/// Lowers umlauts and accented letters too.
char lowerCase(char c);
std::string lowerCase(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

/// Raises the first character when it is one of a to z.
std::string capitalized(std::string text);

/// Spells out ä, ö, ü and ß. Capital umlauts stay: callers lower the case first.
std::string transliterate(std::string_view text);

} // namespace orvel
