/*
 * Answers questions of German grammar from constant tables and changes nothing in the world.
 * Articles, pronouns and adjective endings are found by case and gender through `lookUp`. Verb
 * forms go through `conjugate`, which tells speaker, player and other subjects apart, and the
 * words for posture go through `byPosture`. Results are views of literals, except that
 * `ChooseByNumber` hands back one of the views it was given.
 */
#include "dosmachine/text/inflection.hpp"

namespace kvz {
namespace {

/// A row for each case; in each row plural, masculine, feminine and neuter.
using InflectionTable = std::array<std::array<std::string_view, allGenders.size()>, allCases.size()>;

// Rows and columns are reached by the numeric values of `Case` and `Gender`, so their order has to
// match those enums in every table here. Accusative and masculine lead to the second row and
// second column, "den".
constexpr InflectionTable definiteArticles{{
    {"die", "der", "die", "das"},
    {"die", "den", "die", "das"},
    {"den", "dem", "der", "dem"},
}};

// "ein" has no plural, hence the empty column, which `EinWordEnding` has to work around.
constexpr InflectionTable indefiniteArticles{{
    {"", "ein", "eine", "ein"},
    {"", "einen", "eine", "ein"},
    {"", "einem", "einer", "einem"},
}};

// The dative plural is not what a grammar would say, but games are written against it.
constexpr InflectionTable mixedEndings{{
    {"e", "er", "e", "es"},
    {"e", "en", "e", "es"},
    {"e", "en", "en", "en"},
}};

// The article already shows the case, so these hardly vary: "der kleine", "den kleinen".
constexpr InflectionTable weakEndings{{
    {"en", "e", "e", "e"},
    {"en", "en", "e", "e"},
    {"en", "en", "en", "en"},
}};

// With no article in front, the adjective itself shows the case, as in "kaltem".
constexpr InflectionTable strongEndings{{
    {"e", "er", "e", "es"},
    {"e", "en", "e", "es"},
    {"en", "em", "er", "em"},
}};

constexpr InflectionTable personalPronouns{{
    {"sie", "er", "sie", "es"},
    {"sie", "ihn", "sie", "es"},
    {"ihnen", "ihm", "ihr", "ihm"},
}};

std::string_view lookUp(const InflectionTable& table, Gender gender, Case grammaticalCase) {
    // `at` throws for a case or gender outside the table instead of reading past it.
    return table.at(toByte(grammaticalCase)).at(toByte(gender));
}

// The forms of one verb in the present tense; `singular` and `plural` are those of the third
// person.
struct Conjugation {
    std::string_view ich;
    std::string_view du;
    std::string_view singular;
    std::string_view plural;
};

std::string_view conjugate(const World& world, ObjectId subject, const Conjugation& verb) {
    // Ordinary objects agree by their gender entry in the world. Special ones are settled below
    // without a look into the object table, and any that is neither speaker nor player takes the
    // third person singular.
    if (subject < firstSpecialObject)
        return ChooseByNumber(world, subject, verb.singular, verb.plural);
    return subject == speakerObject ? verb.ich : subject == playerObject ? verb.du : verb.singular;
}

std::string_view byPosture(const World& world, std::string_view sitting, std::string_view lying,
                           std::string_view standing) {
    switch (world.posture()) {
    case Posture::Sitting: return sitting;
    case Posture::Lying: return lying;
    default: return standing;
    }
}

} // namespace

std::string_view definiteArticle(Gender gender, Case grammaticalCase) {
    return lookUp(definiteArticles, gender, grammaticalCase);
}

std::string_view indefiniteArticle(Gender gender, Case grammaticalCase) {
    return lookUp(indefiniteArticles, gender, grammaticalCase);
}

std::string_view personalPronoun(Gender gender, Case grammaticalCase) {
    return lookUp(personalPronouns, gender, grammaticalCase);
}

std::string_view firstPerson(Case grammaticalCase) {
    // The array is temporary, but its elements point to literals, so the returned view stays
    // valid.
    return std::array{"ich", "mich", "mir"}.at(toByte(grammaticalCase));
}

std::string_view secondPerson(Case grammaticalCase) {
    return std::array{"du", "dich", "dir"}.at(toByte(grammaticalCase));
}

std::string_view EinWordEnding(Gender gender, Case grammaticalCase) {
    // Has to come first: the plural article is empty, and cutting three letters from it would
    // throw. "kein" gives "keine" and "keinen".
    if (gender == Gender::Plural)
        return grammaticalCase == Case::Dative ? "en" : "e";
    // What is left of the article after "ein": "einen" gives "en" for "keinen", and "ein" itself
    // gives an empty ending.
    return indefiniteArticle(gender, grammaticalCase).substr(std::string_view("ein").size());
}

std::string_view AdjectiveEndingByCase(GrammarContext context) {
    switch (context.table) {
    case EndingTable::Mixed: return lookUp(mixedEndings, context.gender, context.grammaticalCase);
    case EndingTable::Weak: return lookUp(weakEndings, context.gender, context.grammaticalCase);
    default: return lookUp(strongEndings, context.gender, context.grammaticalCase);
    }
}

NounEnding NounEndingClass(GrammarContext context) {
    // Judges by gender and case alone, so a masculine noun counts as weak in the accusative and
    // dative whatever word it is: "den Helden", "dem Helden".
    if (context.gender == Gender::Masculine && context.grammaticalCase != Case::Nominative)
        return NounEnding::WeakMasculine;
    if (context.gender == Gender::Plural && context.grammaticalCase == Case::Dative)
        return NounEnding::DativePlural;
    return NounEnding::None;
}

std::string_view FormOfSein(const World& world, ObjectId subject) {
    return conjugate(world, subject, {"bin", "bist", "ist", "sind"});
}

std::string_view FormOfHaben(const World& world, ObjectId subject) {
    return conjugate(world, subject, {"habe", "hast", "hat", "haben"});
}

std::string_view FormOfWerden(const World& world, ObjectId subject) {
    return conjugate(world, subject, {"werde", "wirst", "wird", "werden"});
}

std::string_view VerbEnding(const World& world, ObjectId subject, char lastOfStem) {
    // A stem that already ends in "e" gets a bare "n" in the plural: "sammle" becomes "sammeln" in
    // no case, but "sammlen", while "lauf" becomes "laufen".
    return conjugate(world, subject, {"e", "st", "t", lastOfStem == 'e' ? "n" : "en"});
}

std::string_view ChooseByNumber(const World& world, ObjectId object, std::string_view singular,
                                std::string_view plural) {
    // Plural is stored as a gender, so this one comparison settles the number. The object's number
    // is used directly as an index.
    return world.objects[object].gender == Gender::Plural ? plural : singular;
}

std::string_view InOrOn(const World& world) {
    // A flag of the support object decides, not the player's posture.
    return world.has(world.SupportObject, ObjectFlag::SaysIn) ? "in" : "auf";
}

std::string_view PostureStem(const World& world) {
    // Bare stems for resting somewhere; the caller adds the ending, as in "sitz" and "t". Any
    // posture other than sitting or lying counts as standing.
    return byPosture(world, "sitz", "lieg", "steh");
}

std::string_view PlaceVerbStem(const World& world) {
    // The matching stems for taking up the posture: "setz" where the player sits, "leg" where the
    // player lies, "stell" otherwise.
    return byPosture(world, "setz", "leg", "stell");
}

} // namespace kvz
