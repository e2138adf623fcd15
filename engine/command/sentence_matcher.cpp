/*
 * Holds a sentence against the story's verb patterns. read has to come first: it fills the word
 * list, replaces pronouns and settles who is addressed, which fixes the actor and the word where
 * the command begins. match then tries the patterns in their order, and each slot advances the
 * word index in the MatchState that the noun matcher shares. Failed attempts are weighed in best_,
 * from which misunderstanding derives the reason, word and object to report.
 */
#include "engine/command/sentence_matcher.hpp"

#include <algorithm>
#include <array>

namespace orvel {
namespace {

constexpr auto InputPronounTable = std::to_array<std::string_view>({"ihn", "ihm", "ihr", "sie", "es"});

constexpr std::int32_t firstNumberWord = 2;
constexpr auto NumberWordTable = std::to_array<std::string_view>(
    {"zwei", "drei", "vier", "fuenf", "sechs", "sieben", "acht", "neun", "zehn"});

/// Any stretch of this text passes for an article, "er" as well as "der".
constexpr std::string_view articles = "der,die,das,den,dem";

} // namespace

void SentenceMatcher::read(std::string_view sentence) {
    // Commas are dropped at first, so a name and the command after it stand side by side.
    // readAddressee splits again when the commas are needed as words.
    splitWords(sentence, Separators::Drop);
    runtime_.sentence.resetWordPointer();
    for (std::string& word : words_) {
        // Without a remembered noun the pronoun stays and is matched like any other word.
        if (!runtime_.itWord.empty() && std::ranges::find(InputPronounTable, word) != InputPronounTable.end())
            word = runtime_.itWord;
    }
    if (contains(sentence, ','))
        readAddressee(sentence);
    // Has to follow readAddressee, which may have changed the actor.
    runtime_.assignGlobal(tree_.names.actor, nodeName(tree_.actorNode));
}

void SentenceMatcher::splitWords(std::string_view sentence, Separators commas) {
    words_.clear();
    for (const std::string& word : ttokenizer(sentence, " ,", "\"", commas)) {
        if (word != " ")
            words_.push_back(word);
    }
}

/// A name and the sentence's only comma make an order. Any other comma separates the objects of a list.
void SentenceMatcher::readAddressee(std::string_view sentence) {
    // A Noun slot sets no condition beyond `scope`. In "karl, nimm lampe" the name ends at index
    // 0, so the command starts at word 1.
    nouns_.matchObjectSlot({SlotKind::Noun, {}});
    const std::vector<tnode*>& named = runtime_.sentence.firstNounList;
    startWord_ = state_.wordIndex;
    if (!named.empty() && std::ranges::count(sentence, ',') == 1) {
        tree_.actorNode = named.front();
        ++startWord_;
    } else {
        splitWords(sentence, Separators::Keep);
    }
    // The name was matched only as a trial; left in the list, it would count as an object of the
    // command.
    runtime_.sentence.clearNouns();
    state_.reason = Reason::UnexpectedWord;
}

const std::string& SentenceMatcher::wordAt(std::size_t index) const {
    // An empty sentence, or a name and a comma with nothing behind them, ends up here through
    // isWorthTrying.
    if (index >= words_.size())
        throw StoryFault();
    return words_[index];
}

const tverb* SentenceMatcher::match() {
    for (const tverb& verb : tree_.verbPatternList) {
        if (!isWorthTrying(verb))
            continue;
        if (matchPattern(verb))
            return &verb;
        runtime_.sentence.clearNouns();
    }
    return nullptr;
}

bool SentenceMatcher::isWorthTrying(const tverb& verb) const {
    // A cheap test that spares the story's functions. The count covers all words, the addressee's
    // name included.
    return verb.firstChars.contains(wordAt(startWord_).front()) && words_.size() >= verb.slots.size();
}

bool SentenceMatcher::matchPattern(const tverb& verb) {
    // Only the position and the slot flags start afresh. The reason, the recognised object and the
    // furthest failure carry over from the patterns tried before.
    state_.wordIndex = startWord_;
    state_.isFirstSlot = true;
    state_.insideObject = nullptr;

    std::size_t matched = 0;
    for (; matched < verb.slots.size() && state_.wordIndex < words_.size(); ++matched) {
        if (!matchSlot(verb, matched)) {
            furthestFailure_ = std::max(furthestFailure_, state_.wordIndex);
            break;
        }
    }

    const bool filledAllSlots = matched == verb.slots.size();
    // Both must be used up: leftover words fail the pattern just as unfilled slots do.
    if (filledAllSlots && state_.wordIndex == words_.size())
        return true;
    // An attempt must be no worse in both respects to replace the best one, and of two equal
    // attempts the later wins. If all slots were filled, the culprit is the first leftover word,
    // hence the current index.
    if (matched >= best_.slotCount && state_.reason >= best_.reason) {
        best_ = filledAllSlots
                    ? PartialMatch{matched, Reason::UnexpectedWord, state_.wordIndex, state_.recognised}
                    : PartialMatch{matched, state_.reason, furthestFailure_, state_.recognised};
    }
    return false;
}

/// A slot that matches leaves the word index behind its last word.
bool SentenceMatcher::matchSlot(const tverb& verb, std::size_t slotIndex) {
    const VerbSlot& slot = verb.slots[slotIndex];
    const std::string& word = wordAt(state_.wordIndex);
    // A failing word, quote or number slot reports UnexpectedWord. Object slots get the earlier
    // reason back below, because the noun matcher only raises it when it recognises a name.
    const Reason earlierReason = std::exchange(state_.reason, Reason::UnexpectedWord);

    bool matches = false;
    switch (slot.kind) {
    case SlotKind::Words: matches = slot.takes(word); break;
    case SlotKind::Quote: matches = matchQuote(word); break;
    case SlotKind::Number: matches = matchNumber(word); break;
    case SlotKind::Topic: {
        const bool hasStopWord =
            slotIndex + 1 < verb.slots.size() && !verb.slots[slotIndex + 1].words.empty();
        // The topic ends before the first word of the next slot. It returns directly because the
        // index already stands on the stop word; the increment below would skip it.
        takeTopic(hasStopWord ? verb.slots[slotIndex + 1].words.front() : "");
        return true;
    }
    default:
        state_.reason = earlierReason;
        matches = matchObjects(slot);
        // Cleared after the whole list of objects, so those joined by "und" share one noun list.
        // Objects of any later slot go to the second.
        state_.isFirstSlot = false;
    }
    if (matches)
        ++state_.wordIndex;
    return matches;
}

bool SentenceMatcher::matchQuote(std::string_view word) {
    if (!word.starts_with('"') || !word.ends_with('"'))
        return false;
    word.remove_suffix(1);
    runtime_.assignGlobal(tree_.names.quote, {ValueType::String, std::string(tail(word, 1))});
    return true;
}

bool SentenceMatcher::matchNumber(const std::string& word) {
    const auto spelled = std::ranges::find(NumberWordTable, word);
    if (spelled != NumberWordTable.end()) {
        // "vier" stands at position 2 and gives the integer 4. A number in digits is stored below
        // as the string that was typed.
        const auto position = static_cast<std::int32_t>(spelled - NumberWordTable.begin());
        runtime_.assignGlobal(tree_.names.number, Value(firstNumberWord + position));
    } else if (isNumber(word)) {
        runtime_.assignGlobal(tree_.names.number, {ValueType::String, word});
    } else {
        return false;
    }
    return true;
}

void SentenceMatcher::takeTopic(std::string_view stopWord) {
    std::string topic;
    // The loop variable is the shared word index itself. With the words "alte burg an" and the
    // stop word "an", the topic is "alte burg" and the index rests on "an".
    for (std::size_t& i = state_.wordIndex; i < words_.size() && words_[i] != stopWord; ++i)
        topic.append(topic.empty() ? "" : " ").append(words_[i]);
    runtime_.assignGlobal(tree_.names.topic, {ValueType::String, std::move(topic)});
}

bool SentenceMatcher::matchObjects(const VerbSlot& slot) {
    // For "lampe und buch" the first pass ends on index 0, finds "und" at 1 and goes on at 2; the
    // second reaches the end with a count of 2. One object suits every slot but Multi, several
    // suit every slot but Single.
    for (std::size_t count = 1; nouns_.matchObjectSlot(slot); ++count) {
        const std::size_t next = state_.wordIndex + 1;
        if (next == words_.size() || (words_[next] != "," && words_[next] != "und"))
            return count == 1 ? slot.kind != SlotKind::Multi : slot.kind != SlotKind::Single;
        state_.wordIndex = next + 1;
        state_.reason = Reason::UnexpectedWord;
        // A sentence that ends in "und" or a comma abandons the whole match, not just this
        // pattern.
        if (state_.wordIndex == words_.size())
            throw StoryFault();
    }
    return false;
}

Misunderstanding SentenceMatcher::misunderstanding() const {
    // The fault is rather with the noun than with its article or adjective.
    std::size_t position = best_.position;
    // If the attempt stopped at "die" in "die alte lampe", the report moves to "alte" and, when
    // that is a known adjective, on to "lampe". Each step is taken only if another word follows.
    if (contains(articles, wordAt(position)) && position + 1 < words_.size())
        ++position;
    if (nouns_.isKnownAdjective(wordAt(position)) && position + 1 < words_.size())
        ++position;
    // At the first word the verb itself is in doubt, so the reason is worked out anew instead of
    // being taken from the slots.
    return {position == 0 ? reasonAtFirstWord() : best_.reason, wordAt(position), best_.object};
}

Reason SentenceMatcher::reasonAtFirstWord() const {
    const auto knowsTheVerb = [this](const tverb& verb) {
        // The first slot knows the word, yet match passed the pattern over, as it does with "nimm"
        // alone against a pattern of two slots.
        return !isWorthTrying(verb) && verb.slots.front().takes(wordAt(0));
    };
    if (std::ranges::any_of(tree_.verbPatternList, knowsTheVerb))
        return Reason::Incomplete;
    // A comma is a word of its own only after readAddressee has split again, as for "hugo, geh"
    // when no object in scope is called "hugo".
    return words_.size() > 1 && words_[1] == "," ? Reason::UnknownAddressee : Reason::UnknownVerb;
}

} // namespace orvel
