// Holds a sentence against the story's verb patterns, and says what went wrong when none fits.
#pragma once

#include "engine/command/noun_matcher.hpp"

#include <string>
#include <string_view>

namespace orvel {

/// The arguments of `parserError`.
struct Misunderstanding {
    Reason reason = Reason::Unreadable;
    std::string word;
    tnode* object = nullptr;
};

class SentenceMatcher {
public:
    SentenceMatcher(Runtime& runtime, tinterpreter& interpreter, RepeatRequest repeat)
        : runtime_(runtime), tree_(runtime.tree), words_(runtime.sentence.inputWords),
          nouns_(runtime, interpreter, repeat, state_) {}

    /// Cuts the sentence into words, replaces pronouns, and finds out to whom it is addressed.
    void read(std::string_view sentence);

    /// The first pattern that takes all the words; its objects are then in the noun lists. Throws StoryFault
    /// when a word is wanted behind the last one.
    const tverb* match();

    /// After no pattern has matched.
    Misunderstanding misunderstanding() const;

private:
    /// The failed attempt that came furthest.
    struct PartialMatch {
        std::size_t slotCount = 0;
        Reason reason = Reason::UnexpectedWord;
        std::size_t position = 0;
        tnode* object = nullptr;
    };

    void splitWords(std::string_view sentence, Separators commas);
    void readAddressee(std::string_view sentence);

    const std::string& wordAt(std::size_t index) const;
    bool isWorthTrying(const tverb& verb) const;
    bool matchPattern(const tverb& verb);
    bool matchSlot(const tverb& verb, std::size_t slotIndex);
    bool matchQuote(std::string_view word);
    bool matchNumber(const std::string& word);
    void takeTopic(std::string_view stopWord);
    bool matchObjects(const VerbSlot& slot);
    Reason reasonAtFirstWord() const;

    Runtime& runtime_;
    ProgramTree& tree_;
    std::vector<std::string>& words_;
    /// Where the command begins: behind the name of the character that is given an order.
    std::size_t startWord_ = 0;

    MatchState state_;
    NounMatcher nouns_;
    PartialMatch best_;
    std::size_t furthestFailure_ = 0;
};

} // namespace orvel
