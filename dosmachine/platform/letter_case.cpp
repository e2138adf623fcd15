/*
 * Changes the case of code-page text byte by byte with the header's letter functions.
 */
#include "dosmachine/platform/letter_case.hpp"

#include "dosmachine/platform/counted_text.hpp"

#include <algorithm>

namespace kvz {

std::string CapitalizeFirst(std::string_view text) {
    std::string result(text);
    if (!result.empty())
        result.front() = upperLetter(result.front());
    return result;
}

std::string UpperCaseGerman(std::string_view text) {
    std::string result;
    for (const char letter : text) {
        if (letter == U'ß'_dos)
            result += "SS";
        else
            result += upperLetter(letter);
    }
    // The cut comes after the conversion, since each "ß" adds a character and a text that fitted
    // before may now be too long.
    return cut(result, lineCapacity);
}

std::string LowerCaseGerman(std::string_view text) {
    std::string result = cut(text, lineCapacity);
    std::ranges::transform(result, result.begin(), lowerLetter);
    return result;
}

} // namespace kvz
