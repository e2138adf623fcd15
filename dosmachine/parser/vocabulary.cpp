/*
 * Recognises single words by comparing them with the game's lexicon, its objects and the fixed
 * words of the grammar, allowing for endings that the tables do not list. Lookups run from the end
 * of a table and return an entry number, with 0 for no match. IsKnownWord gathers all the sources
 * to answer whether a word is known at all, while the other functions say what a word means in one
 * role. Apart from MatchDirection, which moves the current word, they change nothing.
 */
#include "dosmachine/parser/vocabulary.hpp"

#include "dosmachine/parser/tokenizer.hpp"
#include "dosmachine/parser/typed_numbers.hpp"
#include "dosmachine/platform/letter_case.hpp"
#include "dosmachine/text/inflection.hpp"

#include <algorithm>
#include <array>

namespace kvz {

namespace {

// Words that belong to the grammar rather than to a game, among them "mit", "nach" and "ausser",
// which the parser compares literally. One that is missing here and in the other sources would be
// reported as unknown when it is misplaced.
constexpr std::array<std::string_view, 14> grammarWords{"mit",    "nach",  "damit",  "nicht", "alle",
                                                        "beide",  "alles", "ausser", "$",     "selbst",
                                                        "selber", "bis",   "äh"_dos, "hoppla"};
constexpr std::array<std::string_view, 6> adjectiveSuffixes{"", "e", "em", "en", "er", "es"};

/// The number of the last entry that passes the test; 0 when none does.
template <typename Entry, typename Test>
Byte findLast(const Table<Entry>& table, Test test) {
    // Entries count from 1, which leaves 0 free for no match. Of duplicate entries the last one
    // wins.
    int number = table.size();
    while (number > 0 && !test(table[number]))
        --number;
    return toByte(number);
}

bool isJoined(std::string_view word, std::string_view head, std::string_view tail) {
    // Compares without building the joined text. The sizes must add up, or head and tail could
    // overlap in a shorter word.
    return word.size() == head.size() + tail.size() && word.starts_with(head) && word.ends_with(tail);
}

bool endsInLiquid(std::string_view stem) {
    return stem.ends_with('r') || stem.ends_with('l');
}

bool isWordOf(const ObjectRecord& object, std::string_view word) {
    const auto isNoun = [&](std::string_view text) {
        return std::ranges::any_of(object.nouns, [&](const NounCell& noun) {
            // The added "n" is the dative plural: "Tische" also matches "Tischen".
            return text == noun.word || (noun.nounFlag == Gender::Plural && isJoined(text, noun.word, "n"));
        });
    };
    const auto beginsCompound = [&](const std::string& prefix) {
        // A prefix counts alone or before a noun of the same object: with "holz" and "tisch", both
        // "holz" and "holztisch" match.
        return word == prefix || (word.starts_with(prefix) && isNoun(word.substr(prefix.size())));
    };
    const auto isDeclined = [&](const std::string& adjective) {
        return std::ranges::any_of(
            adjectiveSuffixes, [&](std::string_view suffix) { return isJoined(word, adjective, suffix); });
    };
    return isNoun(word) || std::ranges::any_of(object.prefixes, beginsCompound) ||
           std::ranges::any_of(object.adjectives, isDeclined);
}

bool isArticleOrPronoun(std::string_view word) {
    for (const Case inCase : allCases) {
        if (word == firstPerson(inCase) || word == secondPerson(inCase))
            return true;
        for (const Gender gender : allGenders) {
            if (word == definiteArticle(gender, inCase) || word == indefiniteArticle(gender, inCase) ||
                word == personalPronoun(gender, inCase))
                return true;
        }
    }
    return false;
}

Direction findDirection(const Lexicon& lexicon, std::string_view word) {
    // An empty word would equal any name that an entry leaves empty.
    if (word.empty())
        return 0;
    return findLast(lexicon.DirectionWords, [&](const DirectionWord& entry) {
        return word == entry.longName || word == entry.shortName;
    });
}

bool isListed(const Lexicon& lexicon, std::string_view word) {
    const auto mentions = [&](const SubstitutionRule& rule) {
        // All three words of a rule count, since the first word of a Merge stays in the line when
        // its partner does not follow.
        return word == rule.firstWord || word == rule.secondWord || word == rule.thirdWord;
    };
    return FindPreposition(lexicon, word) != Preposition::None ||
           MatchPronominalAdverb(lexicon, word) != Preposition::None || findDirection(lexicon, word) != 0 ||
           findLast(lexicon.VerbWords, [&](const std::string& entry) { return entry == word; }) != 0 ||
           std::ranges::any_of(lexicon.substitutions, mentions);
}

/// "wandre" is short for "wandere".
std::string withDroppedE(std::string_view word) {
    std::string full(word);
    const std::size_t size = word.size();
    // In "wandre" the letter before the "r" is no "e", so one is put in: "wand", "e", "re".
    // "wandere" stays as it is. The size test keeps the index in range.
    if (size > 3 && word.ends_with('e') && endsInLiquid(word.substr(0, size - 1)) && word[size - 3] != 'e')
        full.insert(size - 2, "e");
    return full;
}

} // namespace

bool IsKnownWord(const World& world, std::string_view word) {
    // Numbers are known words too, in digits or spelt out up to 20. A found 0 also counts, because
    // the test is whether a value exists.
    if (word.empty() || isSeparator(word.front()) || decimalValue(word) || cardinalValue(word, 0, maxCount))
        return true;
    for (const ObjectId object : world.objectsAndClasses()) {
        if (isWordOf(world.objects[object], word))
            return true;
    }
    return std::ranges::count(grammarWords, word) > 0 || isArticleOrPronoun(word) ||
           isListed(world.lexicon, word);
}

Preposition FindPreposition(const Lexicon& lexicon, std::string_view word) {
    // Entries may be empty, and an empty word must not match them.
    if (word.empty())
        return Preposition::None;
    return Preposition{
        findLast(lexicon.Prepositions, [&](const std::string& entry) { return entry == word; })};
}

Preposition MatchPronominalAdverb(const Lexicon& lexicon, std::string_view word) {
    const Preposition found{findLast(lexicon.Prepositions, [&](const std::string& entry) {
        // Before a vowel the adverb has an "r": "darauf", but "damit". The test for an empty entry
        // protects `front` and keeps a bare "hin" or "her" from matching.
        return !entry.empty() && (isJoined(word, isVowel(entry.front()) ? "dar" : "da", entry) ||
                                  isJoined(word, "hin", entry) || isJoined(word, "her", entry));
    })};
    // Games rely on this: "daraus" stands for the same preposition as "hinein".
    return found == Preposition::Aus ? Preposition::Ein : found;
}

Direction MatchDirection(World& world) {
    CommandWords& words = world.words;
    // "nach" is skipped only if a direction follows; otherwise the position stays on it for other
    // readings. After a match it is on the direction word itself, not behind it.
    const int position = words.CurrentWord + (words.current() == "nach" ? 1 : 0);
    const Direction direction = findDirection(world.lexicon, words[position]);
    if (direction != 0)
        words.CurrentWord = position;
    return direction;
}

Byte findImperative(const Lexicon& lexicon, std::string_view word) {
    if (word.empty())
        return 0;
    const std::string variant = withDroppedE(word);
    // Accepts the entry itself, its form with the dropped "e" restored, and a form without the
    // final "e", such as "leg" for "lege". The typed word is compared as well, because
    // withDroppedE also turns "fahre" into "fahere".
    const Byte singular = findLast(lexicon.VerbWords, [&](const std::string& entry) {
        return entry == word || entry == variant || isJoined(entry, word, "e");
    });
    // The singular goes first, so "halt" finds "halte" before its "t" could be taken for the
    // plural ending.
    if (singular != 0 || !word.ends_with('t'))
        return singular;

    // The plural "legt" gives the stem "leg" and so the entry "lege".
    const std::string_view stem = word.substr(0, word.size() - 1);
    return findLast(lexicon.VerbWords, [&](const std::string& entry) { return isJoined(entry, stem, "e"); });
}

Byte findPoliteImperative(const Lexicon& lexicon, std::string_view word) {
    if (!word.ends_with('n'))
        return 0;
    const std::string_view stem = word.substr(0, word.size() - 1);
    return findLast(lexicon.VerbWords, [&](const std::string& entry) {
        // "legen" without its "n" is already the entry "lege". After "r" or "l" the infinitive has
        // no "e" before the "n", so "wandern" gives "wander", and the "e" is added to reach
        // "wandere".
        return isJoined(entry, stem, endsInLiquid(stem) ? "e" : "");
    });
}

} // namespace kvz
