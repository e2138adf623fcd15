/*
 * Builds a German infinitive phrase in which objects stand as text codes, to be turned into names
 * when the phrase is printed. `CommandPhrase` selects the verb, then joins the reflexive pronoun,
 * the objects, the direction and the infinitive in that order. `ObjectPhrase` takes its
 * preposition from the current verb, so the right verb has to be selected before it is called.
 */
#include "dosmachine/text/command_phrase.hpp"

#include "dosmachine/platform/letter_case.hpp"
#include "dosmachine/text/inflection.hpp"

#include <algorithm>

namespace kvz {
namespace {

std::string definite(ObjectId object, Case grammaticalCase) {
    return ObjectRefCode('b', object, grammaticalCase);
}

std::string_view reflexivePronoun(Address address, Case grammaticalCase) {
    switch (address) {
    case Address::Ich: return firstPerson(grammaticalCase);
    case Address::Sie: return "sich";
    default: return secondPerson(grammaticalCase);
    }
}

/// Removes the pronoun from "dich setzen" and returns the one that suits how the game addresses the player.
std::string_view takeReflexive(std::string_view& phrase, Address address) {
    std::string_view pronoun;
    // Tries the accusative and then the dative against the word in front. A phrase that starts
    // with neither pronoun stays whole, and the result is empty.
    for (const Case grammaticalCase : {Case::Accusative, Case::Dative}) {
        const std::string_view word = phrase.substr(0, phrase.find(' '));
        if (word == firstPerson(grammaticalCase) || word == secondPerson(grammaticalCase)) {
            // Takes the blank along with the word: "dich setzen" loses 5 characters and leaves
            // "setzen". The minimum covers a phrase that is nothing but the pronoun, where one
            // more character would pass its end.
            phrase.remove_prefix(std::min(word.size() + 1, phrase.size()));
            pronoun = reflexivePronoun(address, grammaticalCase);
        }
    }
    return pronoun;
}

} // namespace

std::string ObjectPhrase(const World& world, ObjectId object, Slot kind) {
    if (object == noObject)
        return "";
    const std::string& preposition = world.lexicon.Prepositions[world.currentVerb().firstPreposition()];
    switch (kind) {
    case Slot::Accusative: return definite(object, Case::Accusative);
    case Slot::Dative: return definite(object, Case::Dative);
    case Slot::Mit: return "mit " + definite(object, Case::Dative);
    case Slot::PrepAccusative: return preposition + ' ' + definite(object, Case::Accusative);
    case Slot::PrepDative: return preposition + ' ' + definite(object, Case::Dative);
    default: return "";
    }
}

std::string CommandPhrase(World& world) {
    const CommandSlots& command = world.command;
    // An order to someone is described by the conversation alone, so this returns before the
    // current verb is changed.
    if (command.addressee != noObject)
        return "Mit " + definite(command.addressee, Case::Dative) + " reden";

    world.SelectVerb(command.verbNumber);
    const VerbRecord& verb = world.currentVerb();
    // A view that `takeReflexive` shortens from the front; the verb record keeps its full phrase.
    std::string_view infinitive = verb.phrase;
    std::string phrase(takeReflexive(infinitive, world.address()));
    if (!phrase.empty())
        phrase += ' ';
    for (int slot = 1; slot <= argumentCount; ++slot) {
        // Slots are numbered from 1 in the command, but from 0 in the verb record.
        const Slot kind = verb.slots.at(slot - 1).kind;
        if (kind != Slot::None && command.object(slot) != noObject)
            phrase += ObjectPhrase(world, command.object(slot), kind) + ' ';
    }
    if (verb.needs(Slot::Direction) && command.direction != 0)
        phrase += "nach " + CapitalizeFirst(world.lexicon.DirectionWords[command.direction].longName) + ' ';
    // Each part before this ends in a blank, so the infinitive can follow directly. With "dich
    // setzen", the preposition "auf" and the address Sie, the parts are "sich ", "auf", the
    // object's code and "setzen".
    return phrase.append(infinitive);
}

} // namespace kvz
