/*
 * Turns the comma-separated names of an object into tables of declined forms. The first request
 * for a form fills the tables, and later ones read from them. Each form is kept twice, once for
 * output and once normalised for comparison with the player's input.
 */
#include "engine/parsetree/short_names.hpp"

#include "engine/strlib/charset.hpp"
#include "engine/strlib/text.hpp"
#include "engine/tokenizer.hpp"

namespace orvel {
namespace {

tshortNames decline(std::string_view alias) {
    tshortNames names;
    names.plural = genderOf(alias) == Gender::Plural;
    for (const Case grammaticalCase : allCases) {
        for (const Adjectives adjectives : {Adjectives::Without, Adjectives::With}) {
            for (const Article article : {Article::None, Article::Definite, Article::Indefinite}) {
                const std::size_t index = tshortNames::formIndex(grammaticalCase, adjectives, article);
                names.forms[index] = declineNoun(alias, grammaticalCase, adjectives, article);
                names.matchingForms[index] = transliterate(lowerCase(names.forms[index]));
            }
        }
    }
    return names;
}

} // namespace

const std::vector<tshortNames>& ShortNames::aliases() const {
    if (aliases_.empty() && !text_.empty()) {
        // `kiste, truhe` loses the blank after the comma, so that the second alias is `truhe`
        // without a leading space.
        for (const std::string& alias : ttokenizer(replaceAll(text_, ", ", ","), ","))
            aliases_.push_back(decline(alias));
    }
    return aliases_;
}

std::string_view ShortNames::nounForm(Case grammaticalCase, Adjectives adjectives, Article article) const {
    // The call also fills aliases_, which the line below reads directly.
    if (aliases().empty())
        return {};
    return aliases_.front().forms[tshortNames::formIndex(grammaticalCase, adjectives, article)];
}

std::string_view ShortNames::pronounTarget() const {
    if (aliases().empty())
        return {};
    // Uses the nominative with adjectives and without an article, in its normalised spelling.
    return aliases_.front()
        .matchingForms[tshortNames::formIndex(Case::Nominative, Adjectives::With, Article::None)];
}

} // namespace orvel
