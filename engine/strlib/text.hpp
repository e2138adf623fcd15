// Small operations on story text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

constexpr bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

constexpr bool contains(std::string_view text, char c) {
    return text.find(c) != std::string_view::npos;
}

/// The text from a position on; empty when the text is shorter.
constexpr std::string_view tail(std::string_view text, std::size_t position) {
    return position < text.size() ? text.substr(position) : std::string_view();
}

/// The text up to the first `c`; all of it when there is none.
constexpr std::string_view before(std::string_view text, char c) {
    return text.substr(0, text.find(c));
}

/// The text behind the first `c`; empty when there is none.
constexpr std::string_view behind(std::string_view text, char c) {
    return tail(text, before(text, c).size() + 1);
}

/// Without blanks and control characters at the front.
std::string_view trimLeft(std::string_view text);
/// Without blanks and control characters at either end.
std::string_view trim(std::string_view text);

std::string withoutQuotes(std::string_view text);

/// Replaces from left to right and does not look into what it put in. Throws StoryFault when the result
/// would be longer than maxTextSize.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Lines end in LF or CR LF; the last one may lack its end.
std::vector<std::string> splitLines(std::string_view text);

/// Letters, digits, "_" and square brackets, with no digit in front.
bool isIdentifier(std::string_view text);
/// An optional "-" and at least one digit.
bool isNumber(std::string_view text);
/// Checks nothing: behind an optional "-", every character counts as a digit, worth its distance from "0".
std::int32_t parseInt(std::string_view text);

} // namespace orvel
