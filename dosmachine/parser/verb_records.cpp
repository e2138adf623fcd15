/*
 * Picks the verb record by narrowing a list. Records must first have the verb word, particle and
 * reflexive kind in one of their patterns and admit the preposition; then those that forbid a
 * filled slot drop out, and what the rest require decides. Filled slots are compared as bit masks.
 * The sentence parts must have been read before, since the choice rests on their slots, and the
 * chosen record in turn settles the case of an object left open.
 */
#include "dosmachine/parser/verb_records.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace kvz {

namespace {

/// The slots that the sentence fills, in three readings.
struct SlotMasks {
    int partial = 0;     ///< without the slot of a reflexive pronoun
    int full = 0;        ///< as they stand
    int alternative = 0; ///< with an object that had no article taken as the dative
};

/// The slot's bit if it holds a value.
int SlotFilled(Byte value, Slot slot) {
    return value != 0 ? toByte(slot) : 0;
}

// The accusative is asked first, so it decides when both objects are the player.
Reflexive reflexiveMode(const CommandSlots& command) {
    if (command.accObject == playerObject)
        return Reflexive::Dich;
    return command.datObject == playerObject ? Reflexive::Dir : Reflexive::None;
}

SlotMasks slotMasks(const ParserContext& context, Reflexive mode) {
    const CommandSlots& command = context.command;
    // prepOpenObject is in none of the masks, as its case is settled only after the choice.
    const int others = SlotFilled(command.mitObject, Slot::Mit) +
                       SlotFilled(command.direction, Slot::Direction) +
                       SlotFilled(command.prepAccObject, Slot::PrepAccusative) +
                       SlotFilled(command.prepDatObject, Slot::PrepDative);
    const int accusative = SlotFilled(command.accObject, Slot::Accusative);
    const int partial =
        others + (mode == Reflexive::Dir ? accusative : SlotFilled(command.datObject, Slot::Dative));
    // Games rely on this sum: beside "dir" the accusative counts twice, and so shows as the dative.
    return {.partial = partial,
            .full = partial + accusative,
            .alternative =
                context.AccHadArticle ? allSlots : others + SlotFilled(command.accObject, Slot::Dative)};
}

bool PrepositionAllowed(const VerbRecord& verb, Preposition preposition) {
    return preposition == Preposition::None || std::ranges::count(verb.prepositions, preposition) > 0;
}

std::vector<const VerbRecord*> recordsWithPattern(const World& world, Reflexive kind) {
    const CommandSlots& command = world.command;
    const auto matches = [&](const VerbPatternCell& cell) {
        // One byte of the pattern holds the reflexive kind and the particle as a sum, so both must
        // match at once.
        return cell.verbWord == command.verbWord && cell.particle == toByte(kind) + toByte(command.particle);
    };
    std::vector<const VerbRecord*> records;
    for (const VerbRecord& verb : world.verbs) {
        if (std::ranges::any_of(verb.patterns, matches) && PrepositionAllowed(verb, command.preposition))
            records.push_back(&verb);
    }
    return records;
}

} // namespace

void MatchVerbRecord(ParserContext& context) {
    World& world = context.world;
    CommandSlots& command = context.command;
    const Reflexive mode = reflexiveMode(command);
    const SlotMasks masks = slotMasks(context, mode);

    std::vector<const VerbRecord*> records = recordsWithPattern(world, mode);
    // True when patterns of the mode itself were found, which includes the mode None. Neutral
    // patterns are only the second choice.
    const bool reflexive = !records.empty();
    if (!reflexive)
        records = recordsWithPattern(world, Reflexive::Neutral);
    std::erase_if(records, [&](const VerbRecord* verb) {
        const auto forbids = [&](int mask) { return (verb->forbiddenSlots & mask) != 0; };
        // A neutral record drops out only if both readings fail. "gib Mann" can thus stay with a
        // record that forbids the accusative but takes a dative.
        return reflexive ? forbids(masks.partial) : forbids(masks.full) && forbids(masks.alternative);
    });

    // Reset before the failure, so that no earlier verb stays selected in the command.
    command.verbNumber = Verb::None;
    if (records.empty())
        return context.fail(ParserState::NoVerbRecord);
    const auto complete = std::find_if(records.rbegin(), records.rend(), [&](const VerbRecord* verb) {
        // No required bit may be missing from the filled slots. If accusative and "mit" are
        // required and only the accusative is there, the record is not complete.
        return (verb->requiredSlots & ~masks.full) == 0;
    });
    const VerbRecord& verb = complete != records.rend() ? **complete : *records.front();
    command.verbNumber = verb.number;
    world.SelectVerb(verb.number);

    context.reflexivePronoun = reflexive ? mode : Reflexive::None;
    if (command.prepOpenObject != noObject) {
        // The accusative is preferred, and the dative serves where the record forbids it. The
        // exchange empties the open slot, so the object stands in one place only.
        ObjectId& slot = verb.forbids(Slot::PrepAccusative) ? command.prepDatObject : command.prepAccObject;
        slot = std::exchange(command.prepOpenObject, noObject);
    }
}

} // namespace kvz
