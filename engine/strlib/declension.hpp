// German declension of name templates such as "+alt* Mann": an optional gender marker, adjectives with "*"
// where the ending goes, and the noun.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace orvel {

// Stories see the numbers of these enumerators.
enum class Case { Nominative, Accusative, Genitive, Dative };
enum class Adjectives { Without, With };
enum class Article { None, Definite, Indefinite };
enum class Gender { Masculine, Feminine, Neuter, ProperName, Plural };

constexpr std::array allCases{Case::Nominative, Case::Accusative, Case::Genitive, Case::Dative};

/// One word for each case: a row of a declension table.
struct ByCase {
    std::array<std::string_view, allCases.size()> words;

    constexpr std::string_view operator[](Case grammaticalCase) const {
        return words[static_cast<std::size_t>(grammaticalCase)];
    }
};

/// By the template's marker: "+", "-", none, "$" or "&".
Gender genderOf(std::string_view nameTemplate);
/// A proper name counts as feminine when it ends in "a", "e" or "i".
bool soundsFeminine(std::string_view properName);

/// The whole noun phrase, article included.
std::string declineNoun(std::string_view nameTemplate, Case grammaticalCase, Adjectives adjectives,
                        Article article);

} // namespace orvel
