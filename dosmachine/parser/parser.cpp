/*
 * Takes the player's line apart into commands and parses one of them for each call of ReadCommand.
 * parseWords reads the sentence, finds the verb record and fills the arguments; ParseCommand adds
 * quoted orders, redirected verbs and the end of an order. All steps share the context and pass
 * their verdict on through the register ParserState, where a failure stops the steps that follow.
 * The checks for actions use the same register but clear it again.
 */
#include "dosmachine/parser/parser.hpp"

#include "dosmachine/parser/arguments.hpp"
#include "dosmachine/parser/missing_arguments.hpp"
#include "dosmachine/parser/noun_phrase.hpp"
#include "dosmachine/parser/object_words.hpp"
#include "dosmachine/parser/scope.hpp"
#include "dosmachine/parser/sentence.hpp"
#include "dosmachine/parser/tokenizer.hpp"
#include "dosmachine/parser/verb_records.hpp"
#include "dosmachine/parser/vocabulary.hpp"
#include "dosmachine/platform/letter_case.hpp"
#include "dosmachine/text/status_line.hpp"
#include "dosmachine/world/queries.hpp"

#include <algorithm>

namespace kvz {

void Parser::ReadCommand() {
    World& world = context_.world;
    countLoad();
    world.perTurn = {};
    context_.OrderMode = false;
    takeNextWords();

    // Cleared before the hooks of this command run, so an abort from earlier does not reach them.
    world.set(Register::Abort, false);
    if (world.words[1].empty())
        world.set(Register::ParserState, ParserState::EmptyInput);
    else
        ParseCommand();

    // Has to follow ParseCommand, in which redirect and endOrder may still change the verb.
    world.command.ExplicitLook = world.command.verbNumber == Verb::Look;
    context_.formatter.lists.ListedObjects.clear();
    context_.formatter.names.SecondNameMode = false;
}

void Parser::ShowParseError() {
    context_.ShowParseError();
}

void Parser::RememberObject(ObjectId object, Gender gender) {
    context_.recentObjects.RememberObject(object, gender);
}

bool Parser::requireReachable(ObjectId object) {
    return report(CheckReachable(context_.world, object));
}

bool Parser::requireCarried(ObjectId object) {
    return report(CheckCarried(context_.world, object));
}

bool Parser::matchArticle(Gender gender) {
    return kvz::matchArticle(context_.grammar, context_.words.current(), gender);
}

// Uses the ending table that the last matched article put in force, so matchArticle has to be
// asked first.
bool Parser::matchAdjective(Gender gender, std::string_view stem) const {
    const PhraseGrammar& grammar = context_.grammar;
    return spells(context_.words.current(),
                  {stem, AdjectiveEndingByCase({gender, grammar.inCase, grammar.PhraseEndingTable})});
}

void Parser::countLoad() {
    World& world = context_.world;
    int items = 0;
    int weight = 0;
    int size = 0;
    for (const ObjectId object : world.movables()) {
        const ObjectRecord& record = world.objects[object];
        if (record.holder != withPlayer)
            continue;
        // Only what the player holds directly is visited; its contents enter through their summed
        // weight.
        weight += record.weight + SumContainedWeight(world, object);
        // Worn and unlisted things weigh but take no room. With both capacities at 10, a lamp of
        // weight 3 and size 2 and a worn coat of weight 4 leave weight 3, size 8 and one item.
        if (record.relation != Relation::Worn && !world.has(object, ObjectFlag::Unlisted)) {
            size += record.size;
            ++items;
        }
    }
    world.set(Register::ItemsCarried, items);
    world.set(Register::WeightLeft, world.reg(Register::WeightCapacity) - weight);
    world.set(Register::SizeLeft, world.reg(Register::SizeCapacity) - size);
}

void Parser::takeNextWords() {
    World& world = context_.world;
    // chainStart counts from one and is the first word of the next command: at 4, three words are
    // erased. The early return keeps QuoteText and quoteParsed_, which belong to the whole line.
    if (world.command.chainStart != 0) {
        std::vector<InputWord>& words = world.words.words;
        words.erase(words.begin(),
                    words.begin() + std::min(world.command.chainStart - 1, world.words.count()));
        return;
    }
    if (world.isSet(Register::StatusLines))
        DrawStatusLine(world, context_.screen, context_.formatter);
    std::string line = context_.screen.editor.ReadCommandLine();
    world.command.QuoteText.clear();
    quoteParsed_ = false;
    Tokenize(world, std::move(line));
}

void Parser::ParseCommand() {
    parseWords();
    // Decided once and kept, because parseQuotedOrder overwrites the verb and object on which the
    // answer rests.
    const bool quoted = holdsQuotedOrder();
    if (quoted)
        parseQuotedOrder();
    redirect();
    if (context_.OrderMode)
        endOrder();
    // Comes after endOrder, which has put the order's own verdict in this register.
    if (quoted)
        context_.world.set(Register::OrderState, ParserState::Understood);

    // A question stays open only if this very command asked it.
    const ParserState state = context_.world.parserState();
    if (state != ParserState::ArgumentAsked && state != ParserState::WhichAsked)
        context_.PendingQuestion = Question::None;
}

void Parser::parseWords() {
    World& world = context_.world;
    CommandSlots& command = world.command;
    command.object1 = command.object2 = command.object3 = noObject;
    command.verbNumber = Verb::None;
    world.words.CurrentWord = 0;
    MatchListWord(world);
    RunHook(world, context_.code, Hook::Sentence);
    ParseSentence(context_);

    // Depends on the order of the ParserState values: for a failure from NoVerb to TooManyObjects,
    // an unknown current word is the better explanation.
    const ParserState state = world.parserState();
    if (state >= ParserState::NoVerb && state <= ParserState::TooManyObjects &&
        !IsKnownWord(world, world.words.current()))
        world.set(Register::ParserState, ParserState::UnknownWord);

    for (const auto step : {MatchVerbRecord, FillArguments, AskMissingArgument}) {
        if (!context_.failed())
            step(context_);
    }
}

bool Parser::holdsQuotedOrder() const {
    const CommandSlots& command = context_.command;
    // QuoteText outlives the command, so quoteParsed_ keeps later commands of the same line from
    // giving the order again.
    return (command.verbNumber == Verb::Talk || command.verbNumber == Verb::Say) && !context_.failed() &&
           command.object1 != noObject && !command.QuoteText.empty() && !quoteParsed_;
}

void Parser::parseQuotedOrder() {
    CommandSlots& command = context_.command;
    // Saved first, since parseWords clears object1.
    const ObjectId listener = command.object1;
    quoteParsed_ = true;
    command.QuoteText = LowerCaseGerman(command.QuoteText);
    Tokenize(context_.world, command.QuoteText);
    context_.beginOrder(listener);
    parseWords();
    // Set last, since ParseSentence begins by clearing the addressee.
    command.addressee = listener;
}

void Parser::redirect() {
    World& world = context_.world;
    CommandSlots& command = world.command;
    // One step only: a redirection of the new verb is not followed. SelectVerb then brings the
    // verb record into line with the number.
    if (command.verbNumber != Verb::None && world.currentVerb().redirectVerb != Verb::None) {
        command.verbNumber = world.currentVerb().redirectVerb;
        world.SelectVerb(command.verbNumber);
    }
    // Tested after the redirection, so a verb that has just become Go also gets the vehicle as its
    // object.
    if (command.verbNumber == Verb::Go && world.has(world.SupportObject, ObjectFlag::Vehicle))
        command.object1 = world.SupportObject;
}

/// The character's own code gets the order however well it was understood.
void Parser::endOrder() {
    World& world = context_.world;
    const ParserState state = world.parserState();
    // Must be saved before clearFailure wipes it. A failure up to AlreadyReported also loses its
    // verb; later ones keep it.
    world.set(Register::OrderState, state);
    if (context_.failed() && state <= ParserState::AlreadyReported)
        world.command.verbNumber = Verb::None;
    context_.clearFailure();
    if (context_.playersView)
        RestoreActorView(world, *context_.playersView);
    context_.playersView.reset();
}

bool Parser::report(ParserState verdict) {
    if (verdict == ParserState::Understood)
        return true;
    // ShowParseError takes the verdict from the register, so it is put there for the message and
    // then removed.
    context_.world.set(Register::ParserState, verdict);
    context_.ShowParseError();
    context_.clearFailure();
    return false;
}

} // namespace kvz
