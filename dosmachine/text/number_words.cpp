/*
 * Spells numbers from small tables. Cardinals from twenty on are put together from unit and ten,
 * ordinals add an ending to the cardinal, and roman numerals join one group of letters for each
 * decimal place.
 */
#include "dosmachine/text/number_words.hpp"

#include "dosmachine/platform/code_page.hpp"

#include <array>
#include <string_view>

namespace kvz {
namespace {

constexpr int highestWord = 100;
constexpr int highestRoman = 3500;

constexpr std::array<std::string_view, 20> belowTwenty{
    "null",     "ein",          "zwei",     "drei",     "vier",     "fünf"_dos,  "sechs",
    "sieben",   "acht",         "neun",     "zehn",     "elf",      "zwölf"_dos, "dreizehn",
    "vierzehn", "fünfzehn"_dos, "sechzehn", "siebzehn", "achtzehn", "neunzehn",
};

constexpr std::array<std::string_view, 11> tens{
    "",        "zehn",    "zwanzig", "dreißig"_dos, "vierzig", "fünfzig"_dos,
    "sechzig", "siebzig", "achtzig", "neunzig",     "hundert",
};

/// `letters` are those for one, five and ten in the digit's place.
std::string RomanDigitGroup(int digit, std::string_view letters) {
    constexpr std::array<std::string_view, 10> patterns{"",  "0",  "00",  "000",  "01",
                                                        "1", "10", "100", "1000", "02"};
    std::string group;
    // Each character of a pattern is an index into `letters`: digit 9 has "02", which picks "ix"
    // from "ivx".
    for (const char index : patterns.at(digit))
        group += letters.at(index - '0');
    return group;
}

} // namespace

std::string CardinalWord(std::int32_t number) {
    if (number < 0 || number > highestWord)
        return std::to_string(number);
    if (number < std::ssize(belowTwenty))
        return std::string(belowTwenty[number]);
    const std::string ten(tens[number / 10]);
    // 21 becomes "ein" + "und" + "zwanzig", and 100 takes the eleventh entry of `tens`. The inner
    // call gets a single digit, so it goes no deeper.
    return number % 10 == 0 ? ten : CardinalWord(number % 10) + "und" + ten;
}

std::string OrdinalStem(std::int32_t number) {
    if (number < -highestWord || number > highestWord)
        return std::to_string(number) + '.';
    // These four do not follow the rule below, by which 4 gives "viert" and 20 "zwanzigst".
    switch (number) {
    case 1: return "erst";
    case 3: return "dritt";
    case 7: return "siebt";
    case 8: return "acht";
    default: return CardinalWord(number) + (number < 20 ? "t" : "st");
    }
}

char NumberLetter(std::int32_t number) {
    // The backquote fills index 0, so that 1 gives 'a'; 0 gives the backquote itself.
    constexpr std::string_view letters = "`abcdefghijklmnopqrstuvwxyz";
    return number >= 0 && number < std::ssize(letters) ? letters[number] : '?';
}

std::string RomanNumeral(std::int32_t number) {
    if (number < 1 || number > highestRoman)
        return std::to_string(number);
    // 1994 gives "m", "cm", "xc" and "iv". The thousands have one letter, so their digit may not
    // exceed 3: the pattern for 4 would ask for a second letter and `at` would throw.
    // `highestRoman` ensures this.
    return RomanDigitGroup(number / 1000, "m") + RomanDigitGroup(number / 100 % 10, "cdm") +
           RomanDigitGroup(number / 10 % 10, "xlc") + RomanDigitGroup(number % 10, "ivx");
}

} // namespace kvz
