/*
 * Builds a German noun phrase from a template in steps that depend on one another. The marker in
 * front gives the gender, the gender picks a table of articles and adjective endings, and the
 * stars are then filled in or the starred words cut off. The noun's own ending is guessed from the
 * last letters of that phrase, and the article goes in front at the very end. "+alt* Mann" in the
 * genitive with a definite article grows from "alten Mann" to "alten Mannes" to "des alten
 * Mannes".
 */
#include "engine/strlib/declension.hpp"

#include "engine/strlib/charset.hpp"
#include "engine/strlib/text.hpp"

namespace orvel {
namespace {

/// What a noun's gender decides about the words in front of it.
struct Paradigm {
    // Articles bring their own blank, so an empty entry puts nothing in front, not even a space.
    ByCase definiteArticle;
    ByCase indefiniteArticle;
    // Adjective endings must not be empty: withEndings may cut off their first letter, and
    // substr(1) of an empty text throws.
    ByCase definiteEnding;
    ByCase otherEnding;
};

// Each row follows the order of Case: nominative, accusative, genitive, dative.
constexpr Paradigm masculine{{"der ", "den ", "des ", "dem "},
                             {"ein ", "einen ", "eines ", "einem "},
                             {"e", "en", "en", "en"},
                             {"er", "en", "en", "en"}};
constexpr Paradigm feminine{{"die ", "die ", "der ", "der "},
                            {"eine ", "eine ", "einer ", "einer "},
                            {"e", "e", "en", "en"},
                            {"e", "e", "en", "en"}};
constexpr Paradigm neuter{{"das ", "das ", "des ", "dem "},
                          {"ein ", "ein ", "eines ", "einem "},
                          {"e", "e", "en", "en"},
                          {"es", "es", "en", "en"}};
constexpr Paradigm plural{{"die ", "die ", "der ", "den "},
                          {"die ", "die ", "der ", "den "},
                          {"en", "en", "en", "en"},
                          {"e", "e", "e", "e"}};
// Names have empty articles, so asking for one changes only the adjective: "der" is left out, but
// "$klein* Peter" still becomes "kleine Peter" with the definite article and "kleiner Peter"
// without.
constexpr Paradigm masculineName{{}, {}, {"er", "en", "en", "en"}, {"er", "en", "en", "en"}};
constexpr Paradigm feminineName{{}, {}, {"e", "e", "e", "e"}, {"e", "e", "en", "en"}};

const Paradigm& paradigmOf(std::string_view nameTemplate) {
    switch (genderOf(nameTemplate)) {
    case Gender::Masculine: return masculine;
    case Gender::Feminine: return feminine;
    case Gender::Plural: return plural;
    // The marker may stay on, because only the last letter is looked at: "$Anna" ends in "a" and
    // gets the feminine table.
    case Gender::ProperName: return soundsFeminine(nameTemplate) ? feminineName : masculineName;
    case Gender::Neuter: break;
    }
    return neuter;
}

std::string_view adjectiveEnding(const Paradigm& paradigm, Case grammaticalCase, Article article) {
    // No article and an indefinite one share a row: "alter Mann" and "ein alter Mann", but "der
    // alte Mann".
    return (article == Article::Definite ? paradigm.definiteEnding : paradigm.otherEnding)[grammaticalCase];
}

std::string withEndings(std::string_view words, std::string_view ending) {
    std::string phrase;
    for (const char c : words) {
        if (c != '*')
            phrase += c;
        else // Every ending begins with an "e", which "leise" has already.
            phrase += phrase.ends_with('e') ? ending.substr(1) : ending;
    }
    return phrase;
}

std::string_view withoutAdjectives(std::string_view words) {
    // Cuts behind each star in turn, together with the one character that follows it, so "groß*
    // alt* Mann" shrinks to "alt* Mann" and then to "Mann". Unstarred words in front of a star go
    // as well.
    while (contains(words, '*'))
        words = tail(behind(words, '*'), 1);
    return words;
}

bool endsInOneOf(std::string_view word, std::string_view letters) {
    return !word.empty() && contains(letters, word.back());
}

// The language guesses weak nouns from their last letters. Stories are written around these guesses.
std::string_view masculineEnding(std::string_view noun, Case grammaticalCase) {
    // The first matching letter rule decides; "strong" nouns take "s" in the genitive and nothing
    // elsewhere, weak ones "n" or "en" in all three cases behind the nominative.
    if (grammaticalCase == Case::Nominative)
        return "";
    const bool genitive = grammaticalCase == Case::Genitive;
    const std::string_view strong = genitive ? "s" : "";
    // A template may consist of its marker alone, and back() needs at least one character.
    if (noun.empty())
        return strong;

    const std::string_view stem = noun.substr(0, noun.size() - 1);
    switch (noun.back()) {
    case 'b':
    // "Mann" gives "Mannes", but "Wagen" gives "Wagens" because of the "e" before its last letter.
    case 'n': return genitive && !endsInOneOf(stem, "eo") ? "es" : strong;
    case 'e': return stem.ends_with('i') ? strong : "n";
    // "Vater" stays strong through its "er", while "Herr" becomes "Herren".
    case 'r': return endsInOneOf(stem, "eo") ? strong : "en";
    case 't': return stem.ends_with('i') ? strong : "en";
    case 'h':
        // The accusative is the strictest: "Mensch" becomes "Menschen" and "Fisch" stays. In the
        // dative any "isch" prevents the ending, and the genitive always takes "en".
        if (grammaticalCase == Case::Accusative)
            return noun.ends_with("nsch") ? "en" : "";
        return genitive || !contains(noun, "isch") ? "en" : "";
    default: return strong;
    }
}

// The noun may still have its adjectives in front; the endings come from its last letters. "Haus"
// gives "Hauses", the name "Hans" gives "Hans'", and the plural "Kinder" gives "Kindern" in the
// dative.
std::string_view nounEnding(std::string_view noun, Gender gender, Case grammaticalCase) {
    const bool genitive = grammaticalCase == Case::Genitive;
    switch (gender) {
    case Gender::Masculine: return masculineEnding(noun, grammaticalCase);
    case Gender::Neuter: return !genitive ? "" : endsInOneOf(noun, "ms") ? "es" : "s";
    case Gender::ProperName: return !genitive ? "" : endsInOneOf(noun, "sxß"_de) ? "'" : "s";
    case Gender::Plural: return grammaticalCase == Case::Dative && !noun.ends_with('n') ? "n" : "";
    case Gender::Feminine: break;
    }
    return "";
}

} // namespace

Gender genderOf(std::string_view nameTemplate) {
    // An empty template has no front(), so a blank stands in for it and leads to Neuter.
    switch (nameTemplate.empty() ? ' ' : nameTemplate.front()) {
    case '+': return Gender::Masculine;
    case '-': return Gender::Feminine;
    case '$': return Gender::ProperName;
    case '&': return Gender::Plural;
    default: return Gender::Neuter;
    }
}

bool soundsFeminine(std::string_view properName) {
    return endsInOneOf(properName, "aei");
}

std::string declineNoun(std::string_view nameTemplate, Case grammaticalCase, Adjectives adjectives,
                        Article article) {
    const Gender gender = genderOf(nameTemplate);
    const Paradigm& paradigm = paradigmOf(nameTemplate);
    // Neuter is the one gender without a marker, so nothing may be cut off there.
    const std::string_view words = nameTemplate.substr(gender == Gender::Neuter ? 0 : 1);

    std::string phrase = adjectives == Adjectives::With
                             ? withEndings(words, adjectiveEnding(paradigm, grammaticalCase, article))
                             : std::string(withoutAdjectives(words));
    // Has to come before the article, so that the guess sees just the template's words.
    phrase += nounEnding(phrase, gender, grammaticalCase);
    if (article != Article::None) {
        const bool definite = article == Article::Definite;
        phrase.insert(0, (definite ? paradigm.definiteArticle : paradigm.indefiniteArticle)[grammaticalCase]);
    }
    return phrase;
}

} // namespace orvel
