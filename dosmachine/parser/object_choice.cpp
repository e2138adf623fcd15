/*
 * Narrows a phrase's candidates down to one object, a question or a failure. ChooseObject deals
 * with special slot values and the scope Anything first, then filters the candidates by scope and,
 * if that leaves none, by visibility. A single survivor is remembered for pronouns and returned.
 * Several go to askWhich, which fails the sentence but keeps them in the context for the next line
 * to answer.
 */
#include "dosmachine/parser/object_choice.hpp"

#include "dosmachine/parser/noun_phrase.hpp"
#include "dosmachine/platform/letter_case.hpp"
#include "dosmachine/text/code_text.hpp"
#include "dosmachine/world/queries.hpp"

#include <vector>

namespace kvz {

namespace {

constexpr std::size_t maxAlternatives = 21;

/// Where any object will do, one that is present is still the likeliest.
ObjectId chooseAnywhere(ParserContext& context, const NounPhrase& phrase) {
    ObjectId choice = phrase.firstCandidate();
    // Runs downwards without stopping, so the lowest number that is present wins: of 3, 7 and 12
    // with 7 and 12 present, 12 is chosen first and then replaced by 7. With none present the
    // first candidate stands.
    for (auto object = toByte(context.world.counts.objects); object != noObject; --object) {
        if (!phrase.candidates.contains(object))
            continue;
        examineForScope(context.world, context.code, object);
        if (ObjectPresent(context.world, object))
            choice = object;
    }
    return choice;
}

/// Members of a group that the player could not tell apart count as one.
template <typename Test>
std::vector<ObjectId> distinctCandidates(const World& world, const NounPhrase& phrase, Test passes) {
    std::vector<ObjectId> found;
    ByteSet listedGroups;
    for (const ObjectId object : phrase.candidates) {
        const ObjectId group = world.objects[object].group;
        // Only an anonymous member closes its group: if 4 and 5 are such members of one group and
        // 4 comes first, 5 is skipped. Candidates beyond the limit are dropped silently.
        if (!passes(object) || listedGroups.contains(group) || found.size() == maxAlternatives)
            continue;
        found.push_back(object);
        if (world.AnonymousMembers.contains(object))
            listedGroups.insert(group);
    }
    return found;
}

/// "Welchen Schlüssel? Den roten Schlüssel oder den blauen Schlüssel?"
void askWhich(ParserContext& context, const NounPhrase& phrase, const std::vector<ObjectId>& alternatives,
              Case inCase, const std::string& prefix) {
    Formatter& formatter = context.formatter;
    context.fail(ParserState::WhichAsked);
    if (!context.OrderMode) {
        const std::string_view ending = AdjectiveEndingByCase({phrase.gender, inCase, EndingTable::Strong});
        const std::string named = formatter.names.ApplyNameTemplate(
            phrase.phraseText, noObject, {phrase.gender, inCase, EndingTable::Weak});
        formatter.PrintText(CapitalizeFirst(prefix + "welch") + std::string(ending) + named + "/0+? ");
    }

    formatter.lists.ListBegin();
    for (const ObjectId object : alternatives)
        formatter.lists.ListAddDefinite(object);
    formatter.lists.ListFinish(" oder ");
    formatter.lists.fillInCase(inCase);
    // A list that is too long loses its end, but never the end of the question.
    constexpr std::string_view ending = "?/0-/#";
    // The ending takes six characters, so the text is cut six short of the capacity.
    context.ListBuffer = cut(capitalizeCodeText(prefix + context.ListBuffer), textCapacity - ending.size());
    context.ListBuffer += ending;
    // An order cannot be answered for: its text stays in ListBuffer unprinted, and no question is
    // left pending.
    if (context.OrderMode)
        return;

    formatter.PrintText(context.ListBuffer);
    context.PendingQuestion = Question::Which;
    context.AlternativesPhrase = {};
    context.AlternativesPhrase.gender = phrase.gender;
    for (const ObjectId object : alternatives)
        context.AlternativesPhrase.candidates.insert(object);
}

} // namespace

ObjectId ChooseObject(ParserContext& context, const NounPhrase& phrase, Scope scope, Case inCase,
                      ObjectId slotValue, std::string_view prefix) {
    World& world = context.world;
    // The player, a quote or a number is settled already: no scope test, and nothing for pronouns
    // to remember.
    if (slotValue >= firstSpecialObject) {
        context.command.typedNumber = phrase.typedNumber;
        return slotValue;
    }
    if (phrase.candidates.empty())
        return noObject;
    if (scope.kind() == ScopeKind::Anything)
        return chooseAnywhere(context, phrase);

    std::vector<ObjectId> fitting = distinctCandidates(world, phrase, [&](ObjectId object) {
        return InScope(world, context.code, object, noObject, scope, ScopeFilter::On);
    });
    // Second choice, by sight alone, so the object returned need not lie in the scope.
    if (fitting.empty())
        fitting =
            distinctCandidates(world, phrase, [&](ObjectId object) { return ObjectVisible(world, object); });

    if (fitting.size() == 1) {
        // The gender is that of the phrase, which may differ from the object's own.
        context.recentObjects.RememberObject(fitting.front(), phrase.gender);
        return fitting.front();
    }
    if (!fitting.empty()) {
        askWhich(context, phrase, fitting, inCase, std::string(prefix));
    } else if (phrase.candidates.contains(quoteObject) || phrase.candidates.contains(numberObject)) {
        context.ListBuffer = "nichts dergleichen";
        context.fail(ParserState::NoSuchThing);
    } else {
        failWithNoSuchThing(context, phrase);
    }
    return noObject;
}

} // namespace kvz
