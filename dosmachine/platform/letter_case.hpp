// Capitals, small letters and vowels of the German alphabet. Other letters of the code page have no case.
#pragma once

#include "dosmachine/platform/code_page.hpp"

#include <string>
#include <string_view>

namespace kvz {

constexpr char upperLetter(char letter) {
    switch (letter) {
    case U'ä'_dos: return U'Ä'_dos;
    case U'ö'_dos: return U'Ö'_dos;
    case U'ü'_dos: return U'Ü'_dos;
    default: return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
}

constexpr char lowerLetter(char letter) {
    switch (letter) {
    case U'Ä'_dos: return U'ä'_dos;
    case U'Ö'_dos: return U'ö'_dos;
    case U'Ü'_dos: return U'ü'_dos;
    default: return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
}

/// Small letters only.
constexpr bool isVowel(char letter) {
    return "aeiouäöü"_dos.find(letter) != std::string_view::npos;
}

constexpr bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

std::string CapitalizeFirst(std::string_view text);

/// "ß" becomes "SS". The result is cut to the capacity of a line.
std::string UpperCaseGerman(std::string_view text);

/// The result is cut to the capacity of a line.
std::string LowerCaseGerman(std::string_view text);

} // namespace kvz
