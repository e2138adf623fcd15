/*
 * Builds the German words a placeholder gives for an object: article, declined noun and, where
 * asked for, a verb. The article word is first read into a request for a mode, a case and a kind
 * of article. That request then leads to a pronoun for the player, to a proper name or to a common
 * noun. Declined forms come from the object's short names, while the tables here supply plural
 * articles, negations and the player's pronouns. The verb is picked last, by whether the first
 * alias is plural.
 */
#include "frontend/play/noun_phrase.hpp"

#include "engine/strlib/charset.hpp"
#include "engine/strlib/text.hpp"

#include <algorithm>
#include <array>

namespace orvel {
namespace {

enum class Mode { WithArticle, WithoutArticle, Negated };

struct ArticleRow {
    std::string_view word;
    Case grammaticalCase;
    Article kind;
};

// The blank is part of each word, because the article word is compared whole: "den" without it
// would not be found.
constexpr std::array ArticleTable{
    ArticleRow{"der ", Case::Nominative, Article::Definite},
    ArticleRow{"den ", Case::Accusative, Article::Definite},
    ArticleRow{"des ", Case::Genitive, Article::Definite},
    ArticleRow{"dem ", Case::Dative, Article::Definite},
    ArticleRow{"ein ", Case::Nominative, Article::Indefinite},
    ArticleRow{"einen ", Case::Accusative, Article::Indefinite},
    ArticleRow{"eines ", Case::Genitive, Article::Indefinite},
    ArticleRow{"einem ", Case::Dative, Article::Indefinite},
};

constexpr struct {
    ByCase player{{"du", "dich", "", "dir"}};
    ByCase masculine{{"kein ", "keinen ", "keines ", "keinem "}};
    ByCase feminine{{"keine ", "keine ", "keiner ", "keiner "}};
    ByCase plural{{"keine ", "keine ", "keiner ", "keinen "}};
} NegationTable;

constexpr ByCase pluralArticles{{"die ", "die ", "der ", "den "}};

/// What an article word asks for.
struct Request {
    Mode mode = Mode::WithArticle;
    char initial = ' ';
    std::string word;
    // Stays false for a word that is no article, such as "zwei ", which leaves nominative and
    // indefinite in force.
    bool recognised = false;
    Case grammaticalCase = Case::Nominative;
    Article kind = Article::Indefinite;

    // Compared as unsigned, so that a byte above 127, negative where char is signed, does not pass
    // for a capital.
    bool capital() const { return static_cast<unsigned char>(initial) <= 'Z'; }
};

// Needs a character behind the marker, as front() is read unchecked. "!Den " gives the mode
// Negated, the initial 'D', the word "den ", the accusative and, being negated, the indefinite
// kind.
Request readArticleWord(std::string_view word) {
    Request request;
    if (word.starts_with('~') || word.starts_with('!')) {
        request.mode = word.front() == '~' ? Mode::WithoutArticle : Mode::Negated;
        word.remove_prefix(1);
    }
    request.initial = word.front();
    for (const char c : word)
        request.word += request.capital() && isLetter(c) ? lowerCase(c) : c;

    const auto* row = std::ranges::find(ArticleTable, request.word, &ArticleRow::word);
    if (row == ArticleTable.end())
        return request;
    request.recognised = true;
    request.grammaticalCase = row->grammaticalCase;
    // "kein" takes the indefinite endings, and so does a bare nominative: "alter Mann".
    const bool bareNominative =
        request.mode == Mode::WithoutArticle && row->grammaticalCase == Case::Nominative;
    if (request.mode != Mode::Negated && !bareNominative)
        request.kind = row->kind;
    return request;
}

std::string_view withoutFirstWord(std::string_view words) {
    return contains(words, ' ') ? behind(words, ' ') : words;
}

// A form without a blank loses nothing: "keine " and "Anna" give "keine Anna", whereas "die
// Lampen" gives up its "die".
std::string withArticle(std::string_view article, std::string_view form) {
    return std::string(article).append(withoutFirstWord(form));
}

// The mode plays no part: "Den " and "!Den " both give "Dich". An unknown word falls back to the
// nominative.
std::string playerPronoun(const Request& request) {
    const std::string pronoun(NegationTable.player[request.grammaticalCase]);
    return request.initial == 'D' || request.initial == 'E' ? capitalized(pronoun) : pronoun;
}

std::string properName(const ShortNames& names, const Request& request) {
    const std::string_view form =
        names.nounForm(request.grammaticalCase, Adjectives::With, Article::Definite);
    if (request.mode != Mode::Negated)
        return std::string(form);
    // The gender says no more than that this is a proper name, so the sound of the form has to
    // decide between "kein " and "keine ".
    const ByCase& negations = soundsFeminine(form) ? NegationTable.feminine : NegationTable.masculine;
    return withArticle(negations[request.grammaticalCase], form);
}

// A word that is no article stands before the plural as written, "zwei " for example, while "ein "
// is recognised and becomes "die ".
std::string_view pluralArticle(const Request& request) {
    if (request.mode == Mode::Negated)
        return NegationTable.plural[request.grammaticalCase];
    return request.recognised ? pluralArticles[request.grammaticalCase] : request.word;
}

std::string commonNoun(const ShortNames& names, const Request& request) {
    const std::string_view form = names.nounForm(request.grammaticalCase, Adjectives::With, request.kind);
    if (request.mode == Mode::WithoutArticle)
        return std::string(withoutFirstWord(form));

    std::string phrase(form);
    if (names.aliases().front().plural)
        phrase = withArticle(pluralArticle(request), form);
    else if (request.mode == Mode::Negated)
        phrase.insert(0, "k");
    return request.capital() ? capitalized(phrase) : phrase;
}

} // namespace

std::optional<std::string> nounPhrase(const ObjectView& object, std::string_view articleWord,
                                      std::string_view verbForms) {
    const Request request = readArticleWord(articleWord);
    if (object.isPlayer)
        return playerPronoun(request);

    const ShortNames& names = object.names;
    // Has to precede everything that reads front() of the aliases.
    if (names.aliases().empty())
        return std::nullopt;
    std::string phrase =
        names.gender() == Gender::ProperName ? properName(names, request) : commonNoun(names, request);
    // Of "ist sind", a singular takes "ist" and a plural "sind". A lone form without a blank
    // serves the plural unchanged.
    const std::string_view verb =
        names.aliases().front().plural ? withoutFirstWord(verbForms) : before(verbForms, ' ');
    if (!verb.empty())
        phrase.append(" ").append(verb);
    return phrase;
}

} // namespace orvel
