/*
 * Settles the objects 1 to 3 that the current verb record works on, starting from the phrases and
 * first candidates the sentence left in the command. Each argument kind maps to a phrase and a
 * command slot; one object of the phrase is chosen, stored in both the argument and the slot, and
 * then brought into the verb's scope. "alles", lists and counts replace object 1 by a list
 * instead. Every step reads and writes the shared parser context, and a failure recorded there
 * stops the later steps.
 */
#include "dosmachine/parser/arguments.hpp"

#include "dosmachine/parser/into_scope.hpp"
#include "dosmachine/parser/object_choice.hpp"
#include "dosmachine/text/number_words.hpp"

#include <utility>

namespace kvz {

namespace {

/// Stands in object 1 until the command loop takes the objects of the list in turn.
constexpr ObjectId listPlaceholder = 1;

/// Where an argument comes from.
struct Source {
    // Must stay a reference into the context's phrases: makeRoomForAnswer compares its address to
    // recognise the prepositional phrase.
    const NounPhrase& phrase;
    // A member pointer rather than a reference, so that the same slot can be reached in the
    // current command and in the saved one.
    ObjectId CommandSlots::*slot;
    Case inCase;
    std::string prefix;
};

class ArgumentFiller {
public:
    explicit ArgumentFiller(ParserContext& context)
        : context_(context), world_(context.world), command_(context.command), phrases_(context.phrases),
          verb_(world_.currentVerb()) {}

    void fill() {
        swapPersonAndThing();
        // The copy is taken after the swap but before "dich" is dropped, so a command resumed from
        // it has its objects in the swapped order and still holds the pronoun.
        context_.PreviousSlots = {command_, phrases_};
        dropReflexivePronoun();

        // Object 2 comes first, since object 1 may have to be inside it.
        ResolveArgument(2);
        if (context_.failed())
            return;
        // The mode is tested before the list, because with "ausser" the list holds the exceptions
        // and not the objects wanted.
        if (command_.allMode != AllMode::None)
            CollectAllExcept();
        else if (command_.multiCount() > 0)
            resolveList();
        else if (phrases_.AccPhrase.requestedCount > 0)
            CollectAllOf();
        else
            ResolveArgument(1);
        // Needs no check of its own: ResolveArgument does nothing once the sentence has failed.
        ResolveArgument(3);
    }

private:
    const ArgumentSlot& argument(int number) const { return verb_.slots.at(number - 1); }
    Scope scopeOf(int number) const { return Scope(argument(number).scope); }

    /// "gib Apfel Mann"
    void swapPersonAndThing() {
        // Only a person in the accusative with a non-person in the dative is turned round; two
        // persons stay as read. Object and phrase have to move together, since sourceOf pairs each
        // slot with its phrase.
        if (verb_.needs(Slot::Dative) && !context_.AccHadArticle &&
            context_.reflexivePronoun == Reflexive::None &&
            world_.has(command_.accObject, ObjectFlag::Person) &&
            !world_.has(command_.datObject, ObjectFlag::Person)) {
            std::swap(command_.accObject, command_.datObject);
            std::swap(phrases_.AccPhrase, phrases_.DatPhrase);
        }
    }

    /// The "dich" of "setz dich" is no object, unless the verb cannot do without one.
    void dropReflexivePronoun() {
        if (context_.reflexivePronoun != Reflexive::Dich)
            return;
        std::vector<ObjectId>& list = command_.multiObjects;
        if (list.empty()) {
            if (!verb_.needs(Slot::Accusative)) {
                command_.accObject = noObject;
                phrases_.AccPhrase = {};
            }
            return;
        }
        // Both vectors lose their first entry, because resolveEntries matches objects and phrases
        // by index.
        list.erase(list.begin());
        phrases_.MultiPhrases.erase(phrases_.MultiPhrases.begin());
        // A single remaining entry becomes an ordinary direct object. Left as a list, it would be
        // refused by verbs that do not take several objects.
        if (list.size() == 1) {
            command_.accObject = list.front();
            phrases_.AccPhrase = phrases_.MultiPhrases.front();
            list.clear();
        }
    }

    // Yields nothing for slot kinds that name no object, and ResolveArgument then leaves that
    // argument alone.
    std::optional<Source> sourceOf(Slot kind) const {
        const std::string preposition = world_.lexicon.Prepositions[command_.preposition];
        const std::string prefix = preposition.empty() ? "" : preposition + ' ';
        switch (kind) {
        case Slot::Accusative:
            return Source{phrases_.AccPhrase, &CommandSlots::accObject, Case::Accusative, ""};
        case Slot::Dative: return Source{phrases_.DatPhrase, &CommandSlots::datObject, Case::Dative, ""};
        case Slot::Mit: return Source{phrases_.MitPhrase, &CommandSlots::mitObject, Case::Dative, "mit "};
        case Slot::PrepAccusative:
            return Source{phrases_.PrepPhrase, &CommandSlots::prepAccObject, Case::Accusative, prefix};
        case Slot::PrepDative:
            return Source{phrases_.PrepPhrase, &CommandSlots::prepDatObject, Case::Dative, prefix};
        default: return std::nullopt;
        }
    }

    void ResolveArgument(int number) {
        const std::optional<Source> source = sourceOf(argument(number).kind);
        if (context_.failed() || !source)
            return;
        world_.set(Register::ArgumentSlot, number);
        const ObjectId object = ChooseObject(context_, source->phrase, scopeOf(number), source->inCase,
                                             command_.*source->slot, source->prefix);
        // Stored even when it is noObject, while the command slot below keeps its first candidate
        // in that case.
        command_.object(number) = object;
        if (object != noObject)
            command_.*source->slot = object;
        else if (context_.PendingQuestion == Question::Which)
            makeRoomForAnswer(*source);
        // With noObject this only notes the object and returns, so a failed choice needs no branch
        // here.
        bringIntoScope(context_, object, scopeOf(number));
    }

    // Empties the slot in the saved command, so that the answer to the which-question can take its
    // place.
    void makeRoomForAnswer(const Source& source) {
        CommandSlots& interrupted = context_.PreviousSlots.slots;
        interrupted.*source.slot = noObject;
        // Both prepositional slots are fed by the same phrase, so they go together, along with the
        // preposition.
        if (&source.phrase == &phrases_.PrepPhrase) {
            interrupted.prepAccObject = interrupted.prepDatObject = noObject;
            interrupted.preposition = Preposition::None;
        }
    }

    /// Chooses the object of each phrase of the list.
    void resolveEntries() {
        // Stops at the first failure; the entries behind it keep their first candidates.
        for (std::size_t i = 0; i < command_.multiObjects.size() && !context_.failed(); ++i) {
            world_.set(Register::ArgumentSlot, 1);
            const ObjectId object = ChooseObject(context_, phrases_.MultiPhrases.at(i), scopeOf(1),
                                                 Case::Accusative, command_.multiObjects[i], "");
            command_.multiObjects[i] = object;
            bringIntoScope(context_, object, scopeOf(1));
        }
        if (context_.PendingQuestion == Question::Which) {
            // A list cannot be taken up again in the middle.
            context_.PreviousSlots.slots.multiObjects.clear();
            context_.PreviousSlots.slots.allMode = AllMode::None;
            context_.PreviousSlots.phrases.MultiPhrases.clear();
        }
    }

    // Returns false for an earlier failure too, not just for the refusal given here.
    bool accepts(bool scopeAllows, ParserState refusal) {
        if (argument(1).kind != Slot::Accusative || !scopeAllows)
            context_.fail(refusal);
        return !context_.failed();
    }

    void resolveList() {
        if (!accepts(scopeOf(1).takesSeveral(), ParserState::TooManyObjects))
            return;
        resolveEntries();
        // back() needs at least one entry, which fill has checked before it comes here.
        command_.object1 = command_.multiObjects.back();
    }

    /// Makes the list the first candidates of the direct object that the verb could act on.
    void collect(int limit, const ByteSet& ExceptSet) {
        // Overwrites the entries, so CollectAllExcept has to copy its exceptions out beforehand.
        // Object 2 must be settled by now, because the scope test depends on it.
        command_.multiObjects.clear();
        for (const ObjectId object : phrases_.AccPhrase.candidates) {
            if (command_.multiCount() < limit && world_.allObjects().contains(object) &&
                !ExceptSet.contains(object) &&
                InScope(world_, context_.code, object, command_.object2, scopeOf(1), ScopeFilter::On))
                command_.multiObjects.push_back(object);
        }
        command_.object1 = listPlaceholder;
    }

    // Takes back the placeholder that collect put into object 1. The scope kind picks the message,
    // and the text goes to the list buffer for it to show.
    void failWithTooFew(std::string howMany) {
        command_.object1 = noObject;
        context_.ListBuffer = std::move(howMany);
        switch (scopeOf(1).kind()) {
        case ScopeKind::Carried: return context_.fail(ParserState::NoneCarried);
        case ScopeKind::HeldByOther: return context_.fail(ParserState::NoneInside);
        default: return context_.fail(ParserState::NoneHere);
        }
    }

    /// "alles", "alle Münzen", "alles ausser der Lampe"
    void CollectAllExcept() {
        if (!accepts(scopeOf(1).takesAll(), ParserState::AllNotAllowed))
            return;
        // Here the entries are the exceptions, chosen like ordinary objects so that "ausser der
        // Lampe" excludes one particular lamp.
        resolveEntries();
        if (context_.failed())
            return;
        ByteSet ExceptSet;
        for (const ObjectId object : command_.multiObjects)
            ExceptSet.insert(object);
        collect(maxMultiObjects, ExceptSet);
        if (command_.multiCount() == 0)
            failWithTooFew(ExceptSet.empty() ? "nichts" : "sonst nichts");
    }

    /// "drei Münzen"
    void CollectAllOf() {
        if (!accepts(scopeOf(1).takesSeveral(), ParserState::TooManyObjects))
            return;
        const int wanted = phrases_.AccPhrase.requestedCount;
        // The count is also the limit: of five coins in scope, "drei Münzen" takes the first
        // three. So found can fall short of wanted but not exceed it.
        collect(wanted, {});
        const int found = command_.multiCount();
        if (found == wanted)
            return;
        // With two coins for "drei Münzen" the text is "nur zwei"; with one it is "nur eine", with
        // none "keine".
        if (found > 1)
            failWithTooFew("nur " + CardinalWord(found));
        else
            failWithTooFew((found == 0 ? "kein" : "nur ein") + pronounEnding());
    }

    /// Of "keinen", "keine", "keins".
    std::string pronounEnding() const {
        // The last candidate decides the gender, and neuter stands if there are no candidates.
        Gender gender = Gender::Neuter;
        for (const ObjectId object : phrases_.AccPhrase.candidates)
            gender = world_.objects[object].gender;
        return gender == Gender::Masculine ? "en" : gender == Gender::Feminine ? "e" : "s";
    }

    ParserContext& context_;
    World& world_;
    CommandSlots& command_;
    SlotPhrases& phrases_;
    // Initialised from world_, so it has to stay declared after it.
    const VerbRecord& verb_;
};

} // namespace

void FillArguments(ParserContext& context) {
    ArgumentFiller(context).fill();
}

} // namespace kvz
