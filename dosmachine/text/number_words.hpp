// Numbers as German words, letters and roman numerals. Beyond its range each falls back on digits.
#pragma once

#include <cstdint>
#include <string>

namespace kvz {

/// From 0 to 100. One is "ein", which the text completes.
std::string CardinalWord(std::int32_t number);

/// "erst", "zweit": the text supplies the ending.
std::string OrdinalStem(std::int32_t number);

/// "a" for 1; "?" outside the alphabet.
char NumberLetter(std::int32_t number);

/// In small letters, from 1 to 3500.
std::string RomanNumeral(std::int32_t number);

} // namespace kvz
