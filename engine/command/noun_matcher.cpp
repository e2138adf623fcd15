/*
 * Finds the object in scope that a stretch of the sentence names. matchObjectSlot builds the
 * phrases that start at the current word and walks the scope list; findNaming compares them with
 * each alias and lets accepts put the actor's `scope` and the slot's condition to the test, and
 * take records the result. Position and reason for failure live in the MatchState shared with the
 * sentence matcher. The aliases compared are remembered so that isKnownAdjective can be asked
 * afterwards.
 */
#include "engine/command/noun_matcher.hpp"

#include <algorithm>

namespace orvel {
namespace {

/// No name is longer, and a script's line may hold any number of words.
constexpr std::size_t maxPhraseWords = 64;

/// The word at `first`, that word and the next, and so on.
std::vector<std::string> phrasesFrom(const std::vector<std::string>& words, std::size_t first) {
    std::vector<std::string> phrases;
    // Each phrase extends the one before: "die alte lampe" gives "die", "die alte" and "die alte
    // lampe". A phrase of n words therefore stands at index n - 1, which findNaming relies on.
    for (std::size_t i = first; i < words.size() && phrases.size() < maxPhraseWords; ++i)
        phrases.push_back(phrases.empty() ? words[i] : phrases.back() + ' ' + words[i]);
    return phrases;
}

} // namespace

// The first object that findNaming returns decides the result; if take refuses it, no other is
// tried. A StoryFault or Abort on the way fails just this slot, not the whole command.
bool NounMatcher::matchObjectSlot(const VerbSlot& slot) {
    const std::vector<std::string> phrases = phrasesFrom(runtime_.sentence.inputWords, state_.wordIndex);
    try {
        // By index, since `scope` may change the list.
        for (std::size_t next = 0; next < tree_.scopeList.size();) {
            tnode& object = *tree_.scopeList[next++];
            object.aliasIndex = 0;
            // The `scope` and slot checks have run on the object that was named; the replacement
            // is put in its place only afterwards.
            if (const std::optional<Naming> naming = findNaming(object, slot, phrases))
                return take(&object == repeat_.RepeatNodeA ? required(repeat_.RepeatNodeB) : object, *naming);
        }
        return false;
    } catch (const StoryFault&) {
        return false;
    } catch (const Abort&) {
        return false;
    }
}

std::optional<NounMatcher::Naming> NounMatcher::findNaming(tnode& object, const VerbSlot& slot,
                                                           const std::vector<std::string>& phrases) {
    const std::shared_ptr<const ShortNames> names = object.shortNames();
    const std::vector<tshortNames>& aliases = names->aliases();
    // The story is asked once about a phrase, however many aliases and forms spell it.
    std::vector<std::size_t> tried;

    for (std::size_t alias = 0; alias < aliases.size(); ++alias) {
        const auto& forms = aliases[alias].matchingForms;
        // The pointer shares ownership of the whole ShortNames, so the alias stays readable for
        // isKnownAdjective even if the object gives up its names meanwhile.
        compared_.push_back({{names, &aliases[alias]}, forms.size()});
        for (std::size_t wordCount = 1; wordCount <= phrases.size(); ++wordCount) {
            const auto form = std::ranges::find(forms, phrases[wordCount - 1]);
            // A phrase that was refused under one alias is not offered again under the next, so
            // `scope` and a check function do not run twice for it.
            if (form == forms.end() || std::ranges::find(tried, wordCount) != tried.end())
                continue;
            tried.push_back(wordCount);
            if (!accepts(slot, object))
                continue;
            // When a single word matched, only the forms ahead of it count as compared: a match at
            // index 3 leaves forms 0 to 2. In other cases the full list stays.
            if (wordCount == 1)
                compared_.back().formCount = form - forms.begin();
            return Naming{alias, wordCount};
        }
    }
    return std::nullopt;
}

bool NounMatcher::accepts(const VerbSlot& slot, tnode& object) {
    // The name is known, so the failure is at least OutOfScope; a higher reason from earlier
    // stays. The object is noted before `scope` is called, so that a refusal can still name it.
    state_.reason = std::max(state_.reason, Reason::OutOfScope);
    state_.recognised = &object;
    if (!interpreter_.callFunction(required(tree_.actorNode), tree_.names.scope, {&object.asValue(), 1})
             .isTrue())
        return false;
    // Marked as soon as `scope` agrees, even if the slot then turns the object down.
    object.setUsed(true);
    return passesCheck(slot, object);
}

/// Sets the slot's reason whether or not the object passes: the pattern may yet fail further on.
bool NounMatcher::passesCheck(const VerbSlot& slot, tnode& object) {
    const auto verdict = [this](Reason reason, bool passes) {
        state_.reason = reason;
        return passes;
    };
    const std::vector<tnode*>& firstNouns = runtime_.sentence.firstNounList;
    const bool isHeld = object.location() == tree_.actorNode;

    switch (slot.kind) {
    case SlotKind::Held: return verdict(Reason::NotHeld, isHeld || &object == tree_.actorNode);
    case SlotKind::Single: return verdict(Reason::OnlyOneAllowed, true);
    case SlotKind::Multi: return verdict(Reason::SeveralNeeded, true);
    case SlotKind::Reachable: return verdict(Reason::AlreadyHeld, !isHeld);
    case SlotKind::Inside:
        // In a later slot the container is already known and must hold the object directly. In the
        // first slot it is yet to come, so the object is only noted here and take compares it with
        // the next one.
        if (!state_.isFirstSlot)
            return verdict(Reason::NotInside, !firstNouns.empty() && object.location() == firstNouns.front());
        state_.insideObject = &object;
        return verdict(Reason::OutOfScope, true);
    case SlotKind::Function: {
        // The slot's first word names a story function, which is called on the root with the
        // object as its argument.
        const Symbol check = tree_.symbols.intern(slot.words.front());
        return verdict(Reason::RejectedByFunction,
                       interpreter_.callFunction(tree_.root(), check, {&object.asValue(), 1}).isTrue());
    }
    default: return true;
    }
}

bool NounMatcher::take(tnode& object, const Naming& naming) {
    // Moves to the phrase's last word, not behind it: three words from index 2 end at 4.
    state_.wordIndex += naming.wordCount - 1;

    // The object just noted by passesCheck must not be tested against itself. The exchange then
    // clears the note, so only the next different object is held to it.
    if (state_.insideObject && state_.insideObject != &object) {
        tnode* inside = std::exchange(state_.insideObject, nullptr);
        if (inside->location() != &object) {
            state_.recognised = inside;
            state_.reason = Reason::NotInside;
            return false;
        }
    }

    Sentence& sentence = runtime_.sentence;
    std::vector<tnode*>& nouns = state_.isFirstSlot ? sentence.firstNounList : sentence.secondNounList;
    // An object named twice is listed once, and so is asked only once about the action.
    if (std::ranges::find(nouns, &object) == nouns.end())
        nouns.push_back(&object);
    object.aliasIndex = static_cast<std::int32_t>(naming.alias);
    return true;
}

bool NounMatcher::isKnownAdjective(std::string_view word) const {
    return std::ranges::any_of(compared_, [word](const ComparedForms& compared) {
        for (std::size_t i = 0; i < compared.formCount; ++i) {
            const std::string& form = compared.alias->matchingForms[i];
            // With the form "alte lampe" the word "alte" qualifies; a form without a blank has no
            // word in front of its noun.
            if (tshortNames::hasAdjectives(i) && contains(form, ' ') && before(form, ' ') == word)
                return true;
        }
        return false;
    });
}

} // namespace orvel
