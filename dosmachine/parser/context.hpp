// What the steps of the parser share: the sentence read so far, and what is remembered of earlier ones.
#pragma once

#include "dosmachine/parser/pronouns.hpp"
#include "dosmachine/text/formatter.hpp"
#include "dosmachine/world/changes.hpp"
#include "dosmachine/world/game_code.hpp"
#include "dosmachine/world/world.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kvz {

/// A noun phrase as read, before one of its objects is chosen.
struct NounPhrase {
    ByteSet candidates;
    Gender gender = Gender::Plural;
    int requestedCount = 0; ///< "drei Äpfel"
    std::int32_t typedNumber = 0;
    std::string phraseText; ///< for questions and refusals: " rot^ Schlüssel"
    bool ArticleSeen = false;

    /// What stands for the phrase in a slot until an object is chosen.
    ObjectId firstCandidate() const { return candidates.lowest(); }
};

/// The phrases behind the slots of the command.
struct SlotPhrases {
    NounPhrase AccPhrase;
    NounPhrase DatPhrase;
    NounPhrase MitPhrase;
    NounPhrase PrepPhrase;
    std::vector<NounPhrase> MultiPhrases; ///< "X, Y und Z", or what follows "ausser"
};

/// A command that waits for the answer to a question.
struct InterruptedCommand {
    CommandSlots slots;
    SlotPhrases phrases;
};

enum class Question { None, Which, MissingArgument, MissingDirection };

/// The grammar of the noun phrase being read, which the game's noun-phrase hook takes part in.
struct PhraseGrammar {
    Case inCase = Case::Nominative;
    EndingTable PhraseEndingTable = EndingTable::Strong;
};

struct ParserContext {
    ParserContext(World& ofWorld, Screen& onScreen, Formatter& withFormatter, GameCode& gameCode)
        : world(ofWorld), screen(onScreen), formatter(withFormatter), code(gameCode) {}

    World& world;
    Screen& screen;
    Formatter& formatter;
    GameCode& code;
    CommandWords& words = world.words;
    CommandSlots& command = world.command;
    std::string& ListBuffer = formatter.lists.ListBuffer; ///< what the next error or question is to show

    // The sentence being parsed
    SlotPhrases phrases;
    PhraseGrammar grammar;
    Reflexive reflexivePronoun = Reflexive::None; ///< the one that belongs to the verb
    bool OrderMode = false;                 ///< an order to a character: errors and questions stay silent
    std::optional<PointOfView> playersView; ///< while the world is seen through that character's eyes

    // What outlasts it
    Question PendingQuestion = Question::None;
    InterruptedCommand PreviousSlots;
    NounPhrase AlternativesPhrase; ///< of the open which-question
    RecentObjects recentObjects;
    bool AccHadArticle = false; ///< of the latest direct object, in whichever sentence it stood
    std::string CorrectionWord; ///< the unknown word of the previous line

    bool failed() const { return world.parserState() != ParserState::Understood; }

    /// The first failure stands.
    void fail(ParserState state) {
        if (!failed())
            world.set(Register::ParserState, state);
    }
    void clearFailure() { world.set(Register::ParserState, ParserState::Understood); }

    void advance() { ++words.CurrentWord; }
    bool atListSeparator() const { return words.current() == "," || words.current() == "und"; }

    /// Runs a hook that may read on from the current word.
    void runWordHook(Hook hook);

    /// Parses on as an order to the character.
    void beginOrder(ObjectId character);

    void ShowParseError();
};

} // namespace kvz
