/*
 * Compares a typed word with the adjectives and nouns in the world and collects the objects that
 * fit. The comparisons allow for words that were cut off at wordCapacity. matchAdjectives and
 * matchNouns also return classes, which ExpandClassMembers turns into their members. Each match
 * carries a gender beside its objects, so that the words of a phrase can be made to agree.
 */
#include "dosmachine/parser/object_words.hpp"

#include "dosmachine/platform/counted_text.hpp"

#include <algorithm>
#include <array>

namespace kvz {

namespace {

/// "schlüssel", "messingschlüssel" or "messing-schlüssel".
bool spellsNoun(std::string_view word, const ObjectRecord& object, const NounCell& noun) {
    return spells(word, {noun.word}) || std::ranges::any_of(object.prefixes, [&](const std::string& prefix) {
               return spells(word, {prefix, noun.word}) || spells(word, {prefix, "-", noun.word});
           });
}

/// The other gender that has the same article: "dem" is also masculine, "die" also plural.
Gender twinGender(Case inCase, Gender gender) {
    if (inCase == Case::Dative && gender == Gender::Neuter)
        return Gender::Masculine;
    if (inCase == Case::Accusative && gender == Gender::Feminine)
        return Gender::Plural;
    return gender;
}

} // namespace

bool spells(std::string_view word, std::initializer_list<std::string_view> pieces) {
    std::size_t length = 0;
    for (const std::string_view piece : pieces) {
        for (const char letter : piece) {
            // The word is used up with letters still to come. That is a match only if it is
            // exactly wordCapacity long, since its tail then had no room; a shorter word is simply
            // a different one.
            if (length == word.size())
                return length == wordCapacity;
            if (word[length++] != letter)
                return false;
        }
    }
    // An empty word must not pass, or it would match the empty nouns that matchEmptyNouns looks
    // for.
    return length == word.size() && length > 0;
}

AdjectiveMatch matchAdjectives(const World& world, std::string_view word, EndingTable table, Case inCase,
                               BareAdjective bare) {
    std::array<std::string_view, allGenders.size()> endings;
    for (const Gender gender : allGenders)
        endings.at(toByte(gender)) = AdjectiveEndingByCase({gender, inCase, table});

    AdjectiveMatch match;
    bool endingCut = false;
    for (const ObjectId object : world.objectsAndClasses()) {
        for (const std::string& adjective : world.objects[object].adjectives) {
            // Any word starts with an empty adjective, so an empty cell would match everything.
            if (adjective.empty() || !word.starts_with(adjective))
                continue;
            if (bare == BareAdjective::Allowed && word == adjective)
                match.objects.insert(object);
            for (const Gender gender : allGenders) {
                const std::string_view ending = endings.at(toByte(gender));
                // Compares only as much of the ending as a word has room for. "roten" with the
                // stem "rot" leaves "en", which must equal the whole ending; with room for one
                // letter, "e" would do.
                if (word.substr(adjective.size()) != ending.substr(0, wordCapacity - adjective.size()))
                    continue;
                match.objects.insert(object);
                // Later genders overwrite earlier ones, while the stem below stays that of the
                // first match.
                match.gender = gender;
                endingCut = endingCut || adjective.size() + ending.size() > wordCapacity;
                if (!match.hasEnding())
                    match.stem = adjective;
            }
        }
    }
    // A cut ending no longer tells genders apart: with one letter of room, "en" and "er" both
    // shrink to "e".
    if (endingCut)
        match.gender.reset();
    return match;
}

NounMatch matchNouns(const World& world, std::string_view word, Case inCase, std::optional<Gender> gender) {
    NounMatch match;
    for (const ObjectId object : world.objectsAndClasses()) {
        const ObjectRecord& record = world.objects[object];
        for (const NounCell& noun : record.nouns) {
            // The article may have settled on the wrong one of two genders. After "dem" read as
            // neuter, the masculine "schlüssel" still passes through its twin.
            if (gender && noun.nounFlag != *gender && noun.nounFlag != twinGender(inCase, *gender))
                continue;
            if (spellsNoun(word, record, noun) ||
                (noun.nounFlag == Gender::Plural && spells(word, {noun.word, "n"}))) {
                match.objects.insert(object);
                // The first match sets the gender, and later ones can only lower it.
                match.gender = std::min(match.gender.value_or(noun.nounFlag), noun.nounFlag);
            }
        }
    }
    return match;
}

// Takes no account of gender and, unlike matchNouns, does not accept a plural with an added "n".
ByteSet AddNounMatches(const World& world, std::string_view word) {
    ByteSet named;
    if (word.empty())
        return named;
    for (const ObjectId object : world.allObjects()) {
        const ObjectRecord& record = world.objects[object];
        if (std::ranges::any_of(record.nouns,
                                [&](const NounCell& noun) { return spellsNoun(word, record, noun); }))
            named.insert(object);
    }
    return named;
}

NounMatch matchEmptyNouns(const World& world, const ByteSet& objects) {
    NounMatch match;
    for (const ObjectId object : objects) {
        for (const NounCell& noun : world.objects[object].nouns) {
            if (noun.word.empty()) {
                match.objects.insert(object);
                // With several empty nouns, the gender of the last one counts.
                match.gender = noun.nounFlag;
            }
        }
    }
    return match;
}

void ExpandClassMembers(const World& world, ByteSet& set) {
    for (const ObjectId objectClass : world.classes()) {
        if (!set.contains(objectClass))
            continue;
        for (const ObjectId member : world.objectsAndClasses()) {
            // Relies on classes() running upwards. A member class with a higher number is inserted
            // and expanded when its turn comes; one with a lower number has had its turn and would
            // stay in the set as a class.
            const bool expandedAlready = world.classes().contains(member) && member < objectClass;
            if (world.objects[member].classObject == objectClass && !expandedAlready)
                set.insert(member);
        }
        set.erase(objectClass);
    }
}

} // namespace kvz
