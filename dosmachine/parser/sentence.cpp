/*
 * Reads one sentence from the words into the command slots and phrases. ParseSentence resets the
 * command, applies a correction, lets readOpening settle verb, addressee or answer, and hands the
 * rest to readSentenceParts. In between, CurrentWord rests on the last word dealt with, and one
 * advance leads to the next. A failure skips the steps that remain.
 */
#include "dosmachine/parser/sentence.hpp"

#include "dosmachine/parser/noun_phrase.hpp"
#include "dosmachine/parser/object_choice.hpp"
#include "dosmachine/parser/sentence_parts.hpp"
#include "dosmachine/parser/tokenizer.hpp"
#include "dosmachine/parser/vocabulary.hpp"
#include "dosmachine/platform/letter_case.hpp"

#include <utility>

namespace kvz {

namespace {

/// The verb word that a bare direction implies.
constexpr Byte goWord = 1;
constexpr int previousLineEntry = 2;

bool isCommaOrColon(std::string_view word) {
    return word == "," || word == ":";
}

/// Sets all that a sentence says, and nothing else of the command.
void setSlots(CommandSlots& command, const CommandSlots& from) {
    // A field of the sentence that is not copied here would survive beginSentence into the next
    // sentence and be missing when resume restores the old one.
    command.verbWord = from.verbWord;
    command.accObject = from.accObject;
    command.datObject = from.datObject;
    command.mitObject = from.mitObject;
    command.prepAccObject = from.prepAccObject;
    command.prepDatObject = from.prepDatObject;
    command.prepOpenObject = from.prepOpenObject;
    command.direction = from.direction;
    command.preposition = from.preposition;
    command.particle = from.particle;
    command.multiObjects = from.multiObjects;
    command.allMode = from.allMode;
}

void beginSentence(ParserContext& context) {
    setSlots(context.command, {});
    context.command.addressee = noObject;
    context.command.chainStart = 0;
    context.phrases = {};
    context.words.ListWordIndex = 0;
    context.words.CurrentWord = 1;
    context.world.set(Register::ArgumentSlot, 0);
    context.clearFailure();
}

/// "hoppla, lampe" stands for the previous line with its unknown word replaced.
void applyCorrection(ParserContext& context) {
    const CommandWords& words = context.words;
    if (words[1] != "äh"_dos && words[1] != "hoppla")
        return;
    if (!isCommaOrColon(words[2]))
        return context.fail(ParserState::BadCorrection);

    std::string line = LowerCaseGerman(context.screen.editor.InputHistory(previousLineEntry));
    const std::size_t place = line.find(context.CorrectionWord);
    // An empty word would be found at position 0, so it needs its own test.
    if (context.CorrectionWord.empty() || place == std::string::npos)
        return context.fail(ParserState::NothingToCorrect);
    // Exactly "hoppla", the comma and one new word.
    if (words.count() != 3)
        return context.fail(ParserState::BadCorrection);

    // With "lmpe" as the unknown word, "nimm lmpe" has it at position 5 and becomes "nimm lampe".
    // Parsing then goes on with the new words.
    line.replace(place, context.CorrectionWord.size(), words[3]);
    Tokenize(context.world, LowerCaseGerman(line));
}

/// The verb word at the current position, which then rests on its last word.
Byte FindVerb(ParserContext& context) {
    CommandWords& words = context.words;
    const Lexicon& lexicon = context.world.lexicon;
    // The slot is zero while the hook runs, so any other value afterwards is the hook's choice,
    // and it goes before the lexicon.
    const ScopedValue verbOfHook(context.command.verbWord, Byte{0});
    context.runWordHook(Hook::VerbWord);
    if (context.command.verbWord != 0)
        return context.command.verbWord;

    if (const Byte verbWord = findImperative(lexicon, words.current()))
        return verbWord;
    if (words[words.CurrentWord + 1] == "sie") {
        if (const Byte verbWord = findPoliteImperative(lexicon, words.current())) {
            context.advance();
            // The vector counts from zero, CurrentWord from one, so this is the "sie" just
            // reached. In "nehmen sie" it gives way to the verb word and cannot be read as a
            // pronoun.
            words.words[words.CurrentWord - 1].text = lexicon.VerbWords[verbWord];
            return verbWord;
        }
    }
    if (const Direction direction = MatchDirection(context.world)) {
        context.command.direction = direction;
        return goWord;
    }
    return 0;
}

/// Takes up the command that a question interrupted, and rests before the first word that adds to it.
void resume(ParserContext& context, Question question) {
    CommandSlots& command = context.command;
    // Also replaces the verb word and direction that FindVerb has just set.
    setSlots(command, context.PreviousSlots.slots);
    context.phrases = context.PreviousSlots.phrases;

    if (!isAlleOrBeide(context.words[1])) {
        // The advance in ParseSentence then leads to word 1, so the whole answer is read as a part
        // of the old sentence.
        context.words.CurrentWord = 0;
    } else if (question == Question::Which) {
        // "alle" takes every alternative that was offered, as the direct object. The current word
        // stays on "alle", which needs no further reading.
        context.phrases.AccPhrase = context.AlternativesPhrase;
        command.accObject = severalObjects;
        command.allMode = AllMode::Alle;
        command.multiObjects.clear();
        context.phrases.MultiPhrases.clear();
    } else {
        context.fail(ParserState::AllAsAnswer);
    }
}

/// "Hans, nimm die Lampe": rests on the verb.
void readOrder(ParserContext& context) {
    const std::optional<NounPhrase> AddresseePhrase = MatchNounPhrase(context, Case::Nominative);
    if (!AddresseePhrase || !isCommaOrColon(context.words[context.words.CurrentWord + 1])) {
        // Back on the first word, so that parseWords can blame it if it is unknown. NoVerb
        // replaces whatever state the phrase left.
        context.words.CurrentWord = 1;
        context.world.set(Register::ParserState, ParserState::NoVerb);
        return;
    }

    const ObjectId addressee = ChooseObject(context, *AddresseePhrase, Scope(ScopeKind::Present),
                                            Case::Nominative, AddresseePhrase->firstCandidate(), "");
    if (addressee == noObject) {
        // There is no command yet that an answer could complete: the order must be given anew.
        context.PendingQuestion = Question::None;
        return;
    }

    // From the last word of the name over the comma to the verb: in "hans , nimm" from 1 to 3.
    context.words.CurrentWord += 2;
    context.command.addressee = addressee;
    context.command.verbWord = FindVerb(context);
    if (context.command.verbWord == 0)
        context.fail(ParserState::NoVerb);
    // An order to the player is an ordinary command. Otherwise the order begins even without a
    // verb, so that its failure is handled as that of an order.
    if (addressee == playerObject)
        context.command.addressee = noObject;
    else
        context.beginOrder(addressee);
}

/// Rests on the word before the verb's arguments.
void readOpening(ParserContext& context, Question question) {
    context.CorrectionWord.clear();
    context.command.verbWord = FindVerb(context);
    if (context.failed())
        return;

    const bool hasVerb = context.command.verbWord != 0;
    // A bare direction counts as a verb in FindVerb, yet here it may be the answer that was asked
    // for. Any other verb starts a new command and drops the question.
    const bool givesDirection = question == Question::MissingDirection && context.command.direction != 0;
    if (givesDirection || (!hasVerb && question != Question::None))
        resume(context, question);
    else if (!hasVerb)
        readOrder(context);
}

} // namespace

void ParseSentence(ParserContext& context) {
    // Taken out at once, so a question lasts for one sentence only.
    const Question question = std::exchange(context.PendingQuestion, Question::None);
    beginSentence(context);
    applyCorrection(context);
    if (!context.failed())
        readOpening(context, question);
    if (!context.failed()) {
        context.advance();
        readSentenceParts(context);
    }

    const CommandWords& words = context.words;
    // Reading stopped on a word with another behind it, where the next command starts: a stop at
    // word 3 gives 4. After a failure chainStart stays 0.
    if (!context.failed() && !words.current().empty() && !words[words.CurrentWord + 1].empty())
        context.command.chainStart = words.CurrentWord + 1;
    // The alternatives are kept only while "Which?" is open, for an answer of "alle".
    if (context.world.parserState() != ParserState::WhichAsked)
        context.AlternativesPhrase = {};
}

} // namespace kvz
