/*
 * Goes through the verb's arguments after the sentence has been read and fills each required but
 * empty one with the only visible object that has the wanted flag. Where there is no such object,
 * it builds a German question word from the slot kind, flag and preposition, and fails the
 * sentence with the question pending.
 */
#include "dosmachine/parser/missing_arguments.hpp"

#include "dosmachine/platform/letter_case.hpp"
#include "dosmachine/text/command_phrase.hpp"
#include "dosmachine/world/queries.hpp"

#include <utility>

namespace kvz {

namespace {

bool isPrepositional(Slot kind) {
    return kind == Slot::PrepAccusative || kind == Slot::PrepDative;
}

ObjectId ImplicitArgument(ParserContext& context, const ArgumentSlot& slot) {
    World& world = context.world;
    // A slot without a flag is not guessed at, since nothing would narrow the choice.
    const ObjectId object = slot.flag == ObjectFlag::None ? noObject : SoleVisibleMember(world, slot.flag);
    if (object == noObject)
        return noObject;
    context.formatter.PrintText('(' + ObjectPhrase(world, object, slot.kind) + ")/#");
    // The sentence gave no object for this slot, so the verb's first preposition is supplied along
    // with it.
    if (isPrepositional(slot.kind))
        world.command.preposition = world.currentVerb().firstPreposition();
    return object;
}

std::string prepositionalQuestion(const World& world, const ArgumentSlot& slot) {
    const VerbRecord& verb = world.currentVerb();
    const std::string& preposition = world.lexicon.Prepositions[verb.firstPreposition()];
    // Has to come before the general forms, which would build a word from the preposition.
    if (world.command.verbNumber == Verb::PutSomewhere)
        return "Wohin";
    if (slot.flag == ObjectFlag::Person)
        return CapitalizeFirst(preposition) + (slot.kind == Slot::PrepAccusative ? " wen" : " wem");
    // "in" with the accusative gives "Worein"; with the dative it falls through to "Worin".
    if (preposition == "in" && verb.needs(Slot::PrepAccusative))
        return "Worein";
    // A vowel needs the linking r: "auf" becomes "Worauf", while "bei" becomes "Wobei".
    return (!preposition.empty() && isVowel(preposition.front()) ? "Wor" : "Wo") + preposition;
}

std::string questionWord(const World& world, const ArgumentSlot& slot) {
    if (isPrepositional(slot.kind))
        return prepositionalQuestion(world, slot);
    if (slot.kind == Slot::Mit)
        return slot.flag == ObjectFlag::Person ? "Mit wem" : "Womit";
    return slot.kind == Slot::Dative ? "Wem" : "Was";
}

void ask(ParserContext& context, Question question, std::string word) {
    context.ListBuffer = std::move(word);
    context.PendingQuestion = question;
    // An order to a character does not wait for an answer, so it fails with an ordinary error
    // state.
    context.fail(context.OrderMode ? ParserState::NoSuchThing : ParserState::ArgumentAsked);
}

} // namespace

void AskMissingArgument(ParserContext& context) {
    const VerbRecord& verb = context.world.currentVerb();
    for (int number = 1; number <= argumentCount && !context.failed(); ++number) {
        const ArgumentSlot& slot = verb.slots.at(number - 1);
        // A reference, so the object found below goes straight into the command.
        ObjectId& object = context.command.object(number);
        if (object != noObject || !verb.needs(slot.kind))
            continue;
        object = ImplicitArgument(context, slot);
        if (object == noObject)
            ask(context, Question::MissingArgument, questionWord(context.world, slot));
    }
    if (context.command.direction == 0 && verb.needs(Slot::Direction))
        ask(context, Question::MissingDirection, "In welche Richtung");
}

} // namespace kvz
