/*
 * Sorts the words behind the verb into the command's slots, each together with the phrase that
 * filled it. PartsReader runs its steps over and over from the current word; a step that
 * recognises something takes it and moves on, and a pass in which no step does so fails the
 * sentence. The steps share the command, its phrases and the position in the words, so one that
 * gives up without failing has to put the position back. The verb word must be known beforehand,
 * and an object whose case stays open behind a preposition is left for MatchVerbRecord to settle.
 */
#include "dosmachine/parser/sentence_parts.hpp"

#include "dosmachine/parser/noun_phrase.hpp"
#include "dosmachine/parser/vocabulary.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace kvz {

namespace {

// Looks at the records with this verb word whatever their particle, since the particle may still
// stand further back in the sentence. One record that admits a direction is enough.
bool VerbAllowsDirection(const World& world) {
    return std::ranges::any_of(world.verbs, [&](const VerbRecord& verb) {
        return !verb.forbids(Slot::Direction) &&
               std::ranges::count(verb.patterns, world.command.verbWord, &VerbPatternCell::verbWord) > 0;
    });
}

/// Each `read` step looks at the current word, and leaves the position behind what it took.
class PartsReader {
public:
    explicit PartsReader(ParserContext& context)
        : context_(context), world_(context.world), words_(context.words), command_(context.command),
          phrases_(context.phrases), DirectionAllowed(VerbAllowsDirection(world_)) {}

    void readAll() {
        // The accusative is tried before the dative, so a bare noun that fits both is first taken
        // as the accusative. One pass may fill several slots, for each step goes on from where the
        // one before it stopped.
        constexpr std::array steps{
            &PartsReader::readMit,        &PartsReader::readDirection, &PartsReader::readPreposition,
            &PartsReader::readAccusative, &PartsReader::readDative,    &PartsReader::readAlles,
            &PartsReader::readAlle,       &PartsReader::readDamit,     &PartsReader::readPronominalAdverb,
            &PartsReader::readAusser,     &PartsReader::readNicht,
        };
        while (!context_.failed() && !atEndOfCommand()) {
            filled_ = false;
            for (const auto step : steps) {
                if (!context_.failed())
                    (this->*step)();
            }
            // Another pass over the same word would end the same way, so failing here is what
            // keeps the loop finite.
            if (!filled_ && !context_.failed())
                context_.fail(IsKnownWord(world_, words_.current()) ? ParserState::MisplacedWord
                                                                    : ParserState::UnknownWord);
        }
    }

private:
    bool atEndOfCommand() const {
        // Positions count from 1. A separator seen here begins the next command, because those
        // inside an object list have already been consumed by CollectObjectList or readAusser.
        return words_.CurrentWord > words_.count() || context_.atListSeparator() || words_.current() == ".";
    }

    /// Once the sentence has failed, the position stays on the word at fault.
    void stepBack() {
        if (!context_.failed())
            --words_.CurrentWord;
    }

    /// The word counts as read, though it may fill no slot.
    void passOver() {
        filled_ = true;
        context_.advance();
    }

    template <typename Value>
    void FillSlotAndAdvance(Value& slot, Value value) {
        slot = value;
        passOver();
    }

    bool namesPlace() const {
        return command_.prepAccObject != noObject || command_.prepDatObject != noObject ||
               command_.prepOpenObject != noObject;
    }

    // Expects the position on the last word of the phrase, for it advances by one. The candidate
    // is read from the slot's phrase, since `phrase` has been moved from by then.
    void fill(ObjectId& slot, NounPhrase& slotPhrase, NounPhrase phrase) {
        slotPhrase = std::move(phrase);
        FillSlotAndAdvance(slot, slotPhrase.firstCandidate());
    }

    /// Fails the sentence when a slot is given twice.
    template <typename Value>
    bool isFree(Value slot) {
        if (slot != Value{})
            context_.fail(ParserState::TooManyObjects);
        // False also for a sentence that had failed earlier.
        return !context_.failed();
    }

    void readMit() {
        if (words_.current() != "mit")
            return;
        context_.advance();
        if (!isFree(command_.mitObject))
            return;
        if (std::optional<NounPhrase> phrase = MatchNounPhrase(context_, Case::Dative))
            fill(command_.mitObject, phrases_.MitPhrase, std::move(*phrase));
        else
            stepBack();
    }

    void readDirection() {
        const Direction direction = MatchDirection(world_);
        // The test of the slot comes last because it can fail the sentence, which must not happen
        // for a direction that the verb cannot take.
        if (direction != 0 && DirectionAllowed && isFree(command_.direction))
            FillSlotAndAdvance(command_.direction, direction);
    }

    void readPreposition() {
        const Preposition preposition = FindPreposition(world_.lexicon, words_.current());
        if (preposition == Preposition::None)
            return;
        context_.advance();

        // The order of the attempts decides between the cases: "in die Kiste" is an accusative,
        // "in der Kiste" a dative, and a preposition with no noun behind it becomes the particle.
        if (std::optional<NounPhrase> accusative = MatchNounPhrase(context_, Case::Accusative)) {
            // Before a noun, the particle "ein" is an article.
            if (preposition == Preposition::Ein)
                return takeAccusative(std::move(*accusative));
            // Without an article, as in "in Kiste", the case is not visible. The object then waits
            // in the open slot until the verb record is chosen.
            ObjectId& slot = accusative->ArticleSeen ? command_.prepAccObject : command_.prepOpenObject;
            takePrepositional(preposition, slot, std::move(*accusative));
        } else if (std::optional<NounPhrase> dative = MatchNounPhrase(context_, Case::Dative)) {
            takePrepositional(preposition, command_.prepDatObject, std::move(*dative));
        } else if (isFree(command_.particle)) {
            // Goes back onto the preposition itself, so that the advance of the next line ends
            // just behind it.
            stepBack();
            FillSlotAndAdvance(command_.particle, preposition);
        }
    }

    void takePrepositional(Preposition preposition, ObjectId& slot, NounPhrase phrase) {
        fill(slot, phrases_.PrepPhrase, std::move(phrase));
        // The three places share one phrase and one preposition, so a second preposition fails the
        // sentence even if its object went into another slot.
        if (isFree(command_.preposition))
            command_.preposition = preposition;
    }

    void readAccusative() {
        if (std::optional<NounPhrase> phrase = MatchNounPhrase(context_, Case::Accusative, Counting::Allowed))
            takeAccusative(std::move(*phrase));
    }

    /// Of two objects without an article the first is the dative: "gib Mann Apfel".
    void takeAccusative(NounPhrase phrase) {
        // In "gib Mann Apfel", "Mann" first becomes the accusative; "Apfel" then finds it there
        // without an article and pushes it into the dative. An article rules this out, and so does
        // a list, since the dative holds one object.
        if (command_.accObject != noObject) {
            if (context_.AccHadArticle)
                return context_.fail(ParserState::SecondAccusative);
            if (command_.multiCount() > 0)
                return context_.fail(ParserState::TooManyObjects);
            command_.datObject = command_.accObject;
            phrases_.DatPhrase = phrases_.AccPhrase;
        }
        // Also read by slotMasks, which may take an object without an article as the dative.
        context_.AccHadArticle = phrase.ArticleSeen;
        fill(command_.accObject, phrases_.AccPhrase, std::move(phrase));
        CollectObjectList();
    }

    /// A last separator that no object follows ends the command: "nimm die Lampe und geh".
    void CollectObjectList() {
        bool endsInSeparator = false;
        while (!context_.failed() && context_.atListSeparator()) {
            context_.advance();
            std::optional<NounPhrase> phrase = MatchNounPhrase(context_, Case::Accusative);
            endsInSeparator = !phrase;
            // Another separator may follow directly, as in ", und", so the loop looks once more.
            if (!phrase)
                continue;
            // The first object joins the list only when a second one turns up. "nimm Lampe, Vase
            // und Buch" lists all three and keeps the lamp in accObject; a single object leaves
            // the list empty.
            if (command_.multiCount() == 0)
                addToList(phrases_.AccPhrase);
            addToList(std::move(*phrase));
            context_.advance();
        }
        // Back onto the separator, where atEndOfCommand stops. Otherwise the verb of the next
        // command would be read as a part of this one.
        if (endsInSeparator)
            stepBack();
    }

    void addToList(NounPhrase phrase) {
        // Objects beyond the maximum are dropped without an error. Both lists grow together, so
        // that one index fits both.
        if (command_.multiCount() == maxMultiObjects)
            return;
        command_.multiObjects.push_back(phrase.firstCandidate());
        phrases_.MultiPhrases.push_back(std::move(phrase));
    }

    void readDative() {
        std::optional<NounPhrase> phrase = MatchNounPhrase(context_, Case::Dative);
        if (phrase && isFree(command_.datObject))
            fill(command_.datObject, phrases_.DatPhrase, std::move(*phrase));
    }

    // The mode claims the accusative slot, so a second "alle" or an earlier accusative object
    // fails the sentence. On success the caller still has to fill accObject.
    bool beginAll(AllMode mode) {
        if (command_.allMode != AllMode::None || command_.accObject != noObject) {
            context_.fail(ParserState::AllMisplaced);
            return false;
        }
        command_.allMode = mode;
        context_.AccHadArticle = false;
        return true;
    }

    void readAlles() {
        if (words_.current() != "alles" || !beginAll(AllMode::Alles))
            return;
        phrases_.AccPhrase = {};
        phrases_.AccPhrase.candidates = ByteSet(world_.allObjects());
        // severalObjects only marks the slot as taken; which objects are meant stands in the
        // candidates of the phrase.
        FillSlotAndAdvance(command_.accObject, severalObjects);
    }

    void readAlle() {
        if (!isAlleOrBeide(words_.current()) || !beginAll(AllMode::Alle))
            return;
        context_.advance();
        const std::optional<NounPhrase> phrase = MatchNounPhrase(context_, Case::Accusative);
        // "alle Lampen" passes, while a singular noun or none at all ends in NoAgreement.
        if (!phrase || phrase->gender != Gender::Plural)
            return context_.fail(ParserState::NoAgreement);
        phrases_.AccPhrase = context_.AlternativesPhrase = *phrase;
        FillSlotAndAdvance(command_.accObject, severalObjects);
    }

    /// Fills the slot with what the previous command was about.
    void fillWithIt(ObjectId& slot, NounPhrase& slotPhrase) {
        if (world_.ItObject == noObject)
            return context_.fail(ParserState::NoReferent);
        NounPhrase it;
        // As the only candidate, it is what `fill` puts into the slot.
        it.candidates = {world_.ItObject};
        it.gender = world_.objects[world_.ItObject].gender;
        fill(slot, slotPhrase, std::move(it));
    }

    void readDamit() {
        if (words_.current() == "damit")
            fillWithIt(command_.mitObject, phrases_.MitPhrase);
    }

    void readPronominalAdverb() {
        const Preposition preposition = MatchPronominalAdverb(world_.lexicon, words_.current());
        if (preposition == Preposition::None)
            return;
        // "leg die Vase in die Kiste hinein": behind a place, the adverb only repeats it.
        if (namesPlace())
            return passOver();
        // The adverb shows no case, so the object goes into the open slot, like a noun without an
        // article.
        fillWithIt(command_.prepOpenObject, phrases_.PrepPhrase);
        command_.preposition = preposition;
    }

    void readAusser() {
        if (words_.current() != "ausser")
            return;
        if (command_.allMode == AllMode::None)
            return context_.fail(ParserState::ExceptWithoutAll);
        // From here on the list holds the exceptions to "alles" or "alle", not the objects of the
        // verb.
        command_.multiObjects.clear();
        phrases_.MultiPhrases.clear();
        // addToList does not mark the pass as filled, so it is done here.
        filled_ = true;

        do {
            // Steps over "ausser" in the first round and over a separator in the later ones.
            // Unlike in CollectObjectList, an object must follow each separator.
            context_.advance();
            std::optional<NounPhrase> phrase = MatchNounPhrase(context_, Case::Dative);
            if (!phrase)
                phrase = MatchNounPhrase(context_, Case::Accusative);
            if (!phrase)
                return context_.fail(ParserState::ExceptWithoutObject);
            addToList(std::move(*phrase));
            context_.advance();
        } while (context_.atListSeparator());
    }

    void readNicht() {
        if (words_.current() == "nicht")
            context_.fail(ParserState::Negation);
    }

    ParserContext& context_;
    World& world_;
    CommandWords& words_;
    CommandSlots& command_;
    SlotPhrases& phrases_;
    // Must stay declared behind `world_`, which its initialiser reads. It is worked out once, so
    // the verb word has to be set before the reader is built.
    const bool DirectionAllowed;
    bool filled_ = false; ///< in this pass over the steps
};

} // namespace

void readSentenceParts(ParserContext& context) {
    PartsReader(context).readAll();
}

} // namespace kvz
