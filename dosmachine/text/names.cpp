/*
 * Makes German noun phrases from an object number and a case. The indefinite and definite forms
 * first settle special objects, objects that go by their second name, and numbers that name no
 * object; for the rest, `ApplyNameTemplate` declines the name and `AddArticle` puts the article
 * before it. The ending table has to suit that article: mixed for indefinite and negated names,
 * weak for definite ones, strong for bare ones. Each template leaves its grammar in `context_`, so
 * building a name changes what `context()` returns.
 */
#include "dosmachine/text/names.hpp"

#include "dosmachine/platform/counted_text.hpp"
#include "dosmachine/platform/letter_case.hpp"
#include "dosmachine/text/code_text.hpp"
#include "dosmachine/text/number_words.hpp"

namespace kvz {
namespace {

std::string prefixed(std::string_view word, std::string_view phrase) {
    std::string result(word);
    result += ' ';
    appendCut(result, phrase, lineCapacity);
    return result;
}

/// "Bär-en", but "Junge-n", "Bauer-n" and "den Kinder-n".
std::string_view nounEndingAfter(std::string_view stem, NounEnding ending) {
    if (ending == NounEnding::None)
        return "";
    // "Junge" ends in a vowel and "Bauer" in "er", so both take "n"; "Bär" meets no test and takes
    // "en". The test for an empty stem guards `back()`, which is undefined on an empty view.
    const bool isShort = !stem.empty() && (ending == NounEnding::DativePlural || isVowel(stem.back()) ||
                                           stem.ends_with("el") || stem.ends_with("er"));
    return isShort ? "n" : "en";
}

/// In a definite phrase every name takes the definite article, unless it never takes any.
ArticleKind madeDefinite(ArticleKind kind) {
    // Mass and possessive names change too: "etwas Wasser" becomes "das Wasser".
    return kind == ArticleKind::None ? kind : ArticleKind::Definite;
}

std::string possessiveStem(Address address) {
    switch (address) {
    case Address::Ich: return "mein";
    case Address::Sie: return "Ihr";
    default: return "dein";
    }
}

} // namespace

std::string Names::IndefiniteName(ObjectId object, Case grammaticalCase) {
    const ObjectRecord& record = world_.objects[object];
    if (object >= firstSpecialObject)
        return SpecialObjectPhrase(object, grammaticalCase, Article::Indefinite);
    // Comes before the check for real objects, because a number above `counts.objects` can still
    // be named if it has a second name.
    if (goesBySecondName(object))
        return CountedNameIndefinite(object, grammaticalCase, record.extraB);
    if (!world_.allObjects().contains(object))
        return std::string(nameOfNothing);
    const std::string name =
        ApplyNameTemplate(record.name, object, {record.gender, grammaticalCase, EndingTable::Mixed});
    return AddArticle(name, record.gender, record.articleKind, grammaticalCase);
}

std::string Names::DefiniteName(ObjectId object, Case grammaticalCase) {
    const ObjectRecord& record = world_.objects[object];
    if (object >= firstSpecialObject)
        return SpecialObjectPhrase(object, grammaticalCase, Article::Definite);
    if (goesBySecondName(object))
        return CountedNameDefinite(object, grammaticalCase, record.extraB);
    if (!world_.allObjects().contains(object))
        return std::string(nameOfNothing);
    // The weak endings belong to the definite article, which replaces the object's usual one
    // below.
    const std::string name =
        ApplyNameTemplate(record.name, object, {record.gender, grammaticalCase, EndingTable::Weak});
    return AddArticle(name, record.gender, madeDefinite(record.articleKind), grammaticalCase);
}

std::string Names::BareName(ObjectId object, Case grammaticalCase) {
    const ObjectRecord& record = world_.objects[object];
    if (object >= firstSpecialObject)
        return SpecialObjectPhrase(object, grammaticalCase, Article::None);
    if (!world_.allObjects().contains(object))
        return std::string(nameOfNothing);
    return ApplyNameTemplate(record.name, object, {record.gender, grammaticalCase, EndingTable::Strong});
}

std::string Names::NegatedName(ObjectId object, Case grammaticalCase) {
    const ObjectRecord& record = world_.objects[object];
    // The article kind is ignored, as "kein" takes the place of any article. The endings are mixed
    // because "kein" is declined like "ein".
    const std::string name =
        ApplyNameTemplate(record.name, object, {record.gender, grammaticalCase, EndingTable::Mixed});
    return prefixed(std::string("kein").append(EinWordEnding(record.gender, grammaticalCase)), name);
}

std::string Names::pronoun(ObjectId object, Case grammaticalCase) {
    // These two have a grammatical person, so their pronoun does not follow from the gender in
    // their record.
    if (object == speakerObject || object == playerObject)
        return SpecialObjectPhrase(object, grammaticalCase, Article::None);
    return std::string(personalPronoun(world_.objects[object].gender, grammaticalCase));
}

std::string Names::CountedNameIndefinite(ObjectId object, Case grammaticalCase, int count) {
    const ObjectRecord& record = world_.objects[object];
    const std::string name =
        ApplyNameTemplate(record.altName, object, {record.altGender, grammaticalCase, EndingTable::Mixed});
    // The number goes on last and so stands in front. A plural name of the normal kind gets no
    // article, which leaves "drei Münzen".
    return addCount(AddArticle(name, record.altGender, record.altArticleKind, grammaticalCase), object,
                    count);
}

std::string Names::CountedNameDefinite(ObjectId object, Case grammaticalCase, int count) {
    const ObjectRecord& record = world_.objects[object];
    const std::string name =
        ApplyNameTemplate(record.altName, object, {record.altGender, grammaticalCase, EndingTable::Weak});
    // Here the number goes on first and the article last, so that it stands in front of both: "die
    // drei Münzen".
    return AddArticle(addCount(name, object, count), record.altGender, madeDefinite(record.altArticleKind),
                      grammaticalCase);
}

std::string Names::ApplyNameTemplate(std::string_view name, ObjectId object, GrammarContext context) {
    // Set before the name is expanded, so that code run by the expansion can already ask for this
    // grammar.
    context_ = context;
    std::string expanded;
    if (object != noObject && name.starts_with("/A")) {
        expanded = cut(expand_(name), lineCapacity);
        // `name` now looks into `expanded`, which is declared outside the block because the loop
        // below still reads it.
        name = expanded;
        context_ = context; // The subroutine may have named other objects.
    }

    std::string declined;
    for (const char character : name) {
        // The ending depends on what has been built so far, so it suits the letters right before
        // the "~": "Junge~" becomes "Jungen" where the noun takes an ending.
        if (character == '~')
            declined += nounEndingAfter(declined, NounEndingClass(context));
        else
            declined += character;
    }
    // All "^" in a name get the same ending, so several adjectives agree with each other.
    return ReplaceAll(declined, '^', AdjectiveEndingByCase(context));
}

std::string Names::SpecialObjectPhrase(ObjectId object, Case grammaticalCase, Article article) const {
    switch (object) {
    case speakerObject: return std::string(firstPerson(grammaticalCase));
    case playerObject: return std::string(secondPerson(grammaticalCase));
    // Cut before escaping, so that the cut cannot split an escaped character.
    case quoteObject: return escapeTextCodes(cut('"' + world_.command.QuoteText + '"', lineCapacity));
    case numberObject:
        // Bare, the number stands alone; with an article it becomes a feminine noun phrase such as
        // "die Nummer 5".
        if (article == Article::None)
            return world_.command.NumberText;
        return AddArticle("Nummer " + world_.command.NumberText, Gender::Feminine,
                          article == Article::Definite ? ArticleKind::Definite : ArticleKind::Normal,
                          grammaticalCase);
    default: return "alles";
    }
}

std::string Names::AddArticle(std::string_view name, Gender gender, ArticleKind kind,
                              Case grammaticalCase) const {
    const bool plural = gender == Gender::Plural;
    switch (kind) {
    case ArticleKind::Normal:
        // German has no indefinite article in the plural, so the name stays as it is.
        return plural ? std::string(name) : prefixed(indefiniteArticle(gender, grammaticalCase), name);
    case ArticleKind::Definite: return prefixed(definiteArticle(gender, grammaticalCase), name);
    case ArticleKind::Mass: return prefixed(plural ? "einige" : "etwas", name);
    case ArticleKind::Possessive:
        // The stem follows the form of address and the ending follows the noun: "Ihr" before a
        // feminine noun in the nominative becomes "Ihre".
        return prefixed(possessiveStem(world_.address()).append(EinWordEnding(gender, grammaticalCase)),
                        name);
    default: return std::string(name);
    }
}

std::string Names::addCount(std::string_view name, ObjectId object, int count) const {
    // Names with another kind of article get no number, nor do members of `SecondNameSet`, which
    // use the second name without being counted.
    const bool isCounted = world_.objects[object].altArticleKind == ArticleKind::Normal &&
                           !world_.SecondNameSet.contains(object);
    return isCounted ? prefixed(CardinalWord(count), name) : std::string(name);
}

bool Names::goesBySecondName(ObjectId object) const {
    const ObjectRecord& record = world_.objects[object];
    // Without a second name the answer is no, whatever else holds. `extraB` is also the count that
    // the callers pass on, so a value of 3 gives "drei" before the second name.
    return !record.altName.empty() && (record.extraB > 1 || object > world_.counts.objects ||
                                       (SecondNameMode && world_.SecondNameSet.contains(object)));
}

} // namespace kvz
