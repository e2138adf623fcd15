/*
 * Checks the spelling of numbers as cardinal, ordinal stem, Roman numeral and letter. Every row of
 * one table goes through all four functions, with a fixed fallback where a form does not exist.
 */
#include "dosmachine/text/number_words.hpp"

#include "dosmachine/platform/code_page.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace kvz {
namespace {

TEST(NumberWords, SpellWhatTheyCanAndFallBackOnDigits) {
    struct Row {
        std::int32_t number;
        std::string cardinal;
        std::string ordinal;
        std::string roman;
        char letter;
    };
    // The rows sit on the limits: words stop after 100, Roman numerals after 3500, letters at 26.
    // Letters count from the character before a, so 0 gives a backquote. The smallest 32-bit
    // number has no positive counterpart, so it cannot simply be negated.
    const std::initializer_list<Row> rows{
        {0, "null", "nullt", "0", '`'},
        {1, "ein", "erst", "i", 'a'},
        {3, "drei", "dritt", "iii", 'c'},
        {7, "sieben", "siebt", "vii", 'g'},
        {8, "acht", "acht", "viii", 'h'},
        {19, "neunzehn", "neunzehnt", "xix", 's'},
        {20, "zwanzig", "zwanzigst", "xx", 't'},
        {26, "sechsundzwanzig", "sechsundzwanzigst", "xxvi", 'z'},
        {35, "fünfunddreißig", "fünfunddreißigst", "xxxv", '?'},
        {100, "hundert", "hundertst", "c", '?'},
        {101, "101", "101.", "ci", '?'},
        {1994, "1994", "1994.", "mcmxciv", '?'},
        {3500, "3500", "3500.", "mmmd", '?'},
        {3501, "3501", "3501.", "3501", '?'},
        {-3, "-3", "-3t", "-3", '?'},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648", "-2147483648.", "-2147483648", '?'},
    };
    for (const Row& row : rows) {
        // The words come in the DOS code page and the table is in UTF-8, hence the conversion.
        EXPECT_EQ(toUtf8(CardinalWord(row.number)), row.cardinal);
        EXPECT_EQ(toUtf8(OrdinalStem(row.number)), row.ordinal);
        EXPECT_EQ(RomanNumeral(row.number), row.roman);
        EXPECT_EQ(NumberLetter(row.number), row.letter);
    }
}

} // namespace
} // namespace kvz
