/*
 * Reads one noun phrase from the current word on, in a given case, and returns the set of objects
 * it can mean. The game's hook goes first, then pronouns, fixed words and numbers, and last a
 * description of determiner, adjectives and nouns whose object sets are intersected. Genders and
 * endings are checked against each other on the way. A phrase that merely does not fit this case
 * yields nothing and no error, so it can be tried in another. On success the current word is the
 * last word of the phrase.
 */
#include "dosmachine/parser/noun_phrase.hpp"

#include "dosmachine/parser/object_words.hpp"
#include "dosmachine/parser/typed_numbers.hpp"
#include "dosmachine/parser/vocabulary.hpp"
#include "dosmachine/platform/counted_text.hpp"
#include "dosmachine/platform/letter_case.hpp"
#include "dosmachine/text/code_text.hpp"

#include <algorithm>
#include <utility>

namespace kvz {

namespace {

/// One attempt to read a phrase in one case. The `read` steps leave the position behind what they took.
class PhraseReader {
public:
    PhraseReader(ParserContext& context, Case inCase, Counting counting)
        : context_(context), world_(context.world), words_(context.words), case_(inCase), counting_(counting),
          start_(words_.CurrentWord) {
        // Reset for each attempt, so that an article matched in another case leaves no ending
        // table behind.
        context_.grammar = {.inCase = inCase, .PhraseEndingTable = EndingTable::Strong};
    }

    std::optional<NounPhrase> match() {
        // A step that returns true ends the search even if it failed, as readPronoun does without
        // a referent. Success is therefore judged by the candidates and the parser state below.
        if (!readByHook() && !readPronoun() && !readFixedWord() && !readNumber())
            readDescription();

        if (phrase_.candidates.empty() || context_.failed()) {
            // The position goes back for another attempt, except at an unknown word, where it
            // stays so that ShowParseError can remember that word.
            if (world_.parserState() != ParserState::UnknownWord)
                words_.CurrentWord = start_;
            return std::nullopt;
        }
        // Even a hook that steps back has used up a word.
        words_.CurrentWord = std::max(words_.CurrentWord - 1, start_);
        // Words 3 to 5 leave the position at 6, and one step back gives 5, the last word of the
        // phrase.
        return std::move(phrase_);
    }

private:
    /// Takes the current word as the last of a phrase that means this object.
    bool endWith(ObjectId object) {
        // Taking nothing for noObject lets callers chain several candidates with ||.
        if (object == noObject)
            return false;
        phrase_.candidates = {object};
        phrase_.gender = world_.objects[object].gender;
        context_.advance();
        return true;
    }

    void addText(const std::string& word) { appendCut(phrase_.phraseText, ' ' + word, lineCapacity); }

    /// What the hook names is taken as it is, even a class.
    bool readByHook() {
        // Object 1 is borrowed for the hook's answer: emptied before, so that no old value counts,
        // and emptied again when it is fetched.
        context_.command.object1 = noObject;
        context_.runWordHook(Hook::NounPhrase);
        if (!endWith(std::exchange(context_.command.object1, noObject)))
            return false;
        phrase_.typedNumber = context_.command.typedNumber;
        return true;
    }

    bool readPronoun() {
        const std::string& word = words_.current();
        if (std::ranges::none_of(allGenders, [&](Gender g) { return word == personalPronoun(g, case_); }))
            return false;
        const ObjectId object = context_.recentObjects.ResolvePronoun(world_, word, case_);
        if (object == noObject) {
            context_.fail(ParserState::NoReferent);
            // True although nothing was found, so that the pronoun is not read again as a noun.
            return true;
        }
        const std::string quoted = '"' + word + '"';
        addText(quoted + " (" + context_.formatter.names.BareName(object, case_) + ')');
        return endWith(object);
    }

    bool readFixedWord() {
        const std::string& word = words_.current();
        const CommandSlots& command = context_.command;
        // The second person means the character spoken to, or the player if there is none.
        if (word == secondPerson(case_))
            return endWith(command.addressee != noObject ? command.addressee : playerObject);
        if (word == firstPerson(case_))
            return endWith(playerObject);
        // Without an addressee this is the direct object, then the dative one, and the player if
        // both are empty.
        if (word == "sich")
            return (command.addressee == noObject &&
                    (endWith(command.accObject) || endWith(command.datObject))) ||
                   endWith(playerObject);
        return word == "$" && endWith(quoteObject);
    }

    /// A number that is the whole phrase. A count is only noted: nouns may follow.
    bool readNumber() {
        const SmallNumber small = ParseSmallNumber(words_);
        if (small.kind == NumberKind::None)
            return false;
        phrase_.typedNumber = small.value;
        context_.command.NumberText = escapeTextCodes(words_.current());
        if (small.kind == NumberKind::Count) {
            counted_ = true;
            // False on purpose: readDescription goes on with the nouns and uses the value noted in
            // typedNumber.
            return false;
        }

        const int position = words_.CurrentWord;
        TypedNumber number = ParseNumber(world_);
        // A position behind the start means that ParseNumber took no digits, so the value and text
        // of the small number stand.
        if (words_.CurrentWord >= position) {
            phrase_.typedNumber = number.value;
            context_.command.NumberText = std::move(number.text);
        } else {
            words_.CurrentWord = position; // "zwölf" is a number, but no digit
        }
        phrase_.phraseText = context_.command.NumberText;
        return endWith(numberObject);
    }

    void readDescription() {
        readDeterminer();
        readAdjectives();
        readNouns();
        // Adjectives have to be read by now, since the missing noun is derived from them.
        if (nouns_.objects.empty())
            supplyNoun();

        if (!nouns_.objects.empty()) {
            // If the parts disagree, the candidates stay empty, and match returns nothing.
            if (agrees())
                collectCandidates();
        } else if (phrase_.ArticleSeen || first_.found()) {
            blameMissingNoun();
        } else if (counted_) {
            // A count with no noun behind it, such as "drei" alone, means the number itself.
            phrase_.candidates = {numberObject};
        }
    }

    void readDeterminer() {
        if (counted_) {
            context_.grammar.PhraseEndingTable = EndingTable::Mixed;
            // A count acts as a plural determiner, which also makes the advance below apply to it.
            determinerGender_ = Gender::Plural;
        } else {
            // Runs on after a match, so for a form shared by genders, like "die" for feminine and
            // plural, the last one in allGenders counts.
            for (const Gender gender : allGenders) {
                if (matchArticle(context_.grammar, words_.current(), gender))
                    determinerGender_ = gender;
            }
            phrase_.ArticleSeen = determinerGender_.has_value();
            article_ = words_.current();
            // "ein Apfel" asks for one of several, so where counting is allowed it is treated like
            // a count of 1 and goes through CollectAllOf.
            if (phrase_.ArticleSeen && counting_ == Counting::Allowed &&
                context_.grammar.PhraseEndingTable == EndingTable::Mixed)
                phrase_.requestedCount = 1;
        }
        if (determinerGender_)
            context_.advance();
    }

    AdjectiveMatch readAdjective(BareAdjective bare) {
        AdjectiveMatch match =
            matchAdjectives(world_, words_.current(), context_.grammar.PhraseEndingTable, case_, bare);
        // Only the stem is kept, with a mark for the ending, so that the phrase can be shown later
        // in another case.
        if (match.hasEnding())
            addText(match.stem + '^');
        if (match.found())
            context_.advance();
        return match;
    }

    void readAdjectives() {
        first_ = readAdjective(BareAdjective::Allowed);
        if (first_.found())
            second_ = readAdjective(BareAdjective::Refused);
    }

    std::optional<Gender> expectedGender() const {
        // The determiner outranks the adjective, whose gender is asked only if no article or count
        // came first.
        return determinerGender_ ? determinerGender_ : first_.gender;
    }

    /// "den" and "-en" mark the masculine accusative and the plural dative alike. A phrase that does not
    /// fit the one is no error, since it may yet be read as the other.
    bool mayBeOtherCase() const {
        return (case_ == Case::Accusative && expectedGender() == Gender::Masculine) ||
               (case_ == Case::Dative && expectedGender() == Gender::Plural);
    }

    void readNouns() {
        nouns_ = matchNouns(world_, words_.current(), case_, expectedGender());
        if (nouns_.objects.empty())
            return;
        // Escaped, because the phrase text is later put through a name template, where typed
        // characters could pass for codes.
        addText(escapeTextCodes(CapitalizeFirst(words_.InputWordText(words_.CurrentWord))));
        context_.advance();
        // A further word is taken only if some object fits it as well as the nouns before; the
        // first that would leave none ends the phrase.
        while (narrowNouns(AddNounMatches(world_, words_.current()))) {
            addText(escapeTextCodes(CapitalizeFirst(words_.current())));
            context_.advance();
        }
        // Prefers the alternatives of an open which-question, but leaves the nouns as they are if
        // none of them is among those.
        narrowNouns(context_.AlternativesPhrase.candidates);
    }

    /// Does nothing unless an object would remain.
    bool narrowNouns(const ByteSet& objects) {
        const ByteSet overlap = nouns_.objects & objects;
        if (!overlap.empty())
            nouns_.objects = overlap;
        return !overlap.empty();
    }

    /// For adjectives that stand alone, like "den roten" in answer to a question.
    void supplyNoun() {
        if (!first_.found())
            return;
        // With two adjectives only the objects that suit both are looked at.
        nouns_ = matchEmptyNouns(world_, second_.found() ? first_.objects & second_.objects : first_.objects);
        const NounPhrase& alternatives = context_.AlternativesPhrase;
        if (nouns_.objects.empty() && !alternatives.candidates.empty()) {
            // The noun is borrowed from the open question: after " rot^" and alternatives with the
            // text " Schlüssel" the phrase reads " rot^ Schlüssel". collectCandidates then keeps
            // the alternatives that the adjective fits.
            nouns_ = {.objects = alternatives.candidates, .gender = alternatives.gender};
            appendCut(phrase_.phraseText, alternatives.phraseText, lineCapacity);
        }
    }

    void blameMissingNoun() {
        // The sentence ended after an article or adjective, so there is no word to blame.
        if (words_.current().empty())
            context_.fail(ParserState::NoAgreement);
        else if (!IsKnownWord(world_, words_.current()))
            context_.fail(ParserState::UnknownWord);
        else if (!mayBeOtherCase())
            context_.fail(ParserState::MisplacedWord);
    }

    // A forgiven mismatch returns false without a failure. "den Äpfeln" tried as accusative is
    // such a case: "den" is masculine there, so the phrase may still be a plural dative.
    bool disagree(bool forgiven = false) {
        if (!forgiven)
            context_.fail(ParserState::NoAgreement);
        return false;
    }

    bool agrees() {
        // A first adjective without an ending passes only if a second adjective follows.
        if (first_.found() && !first_.hasEnding() && !second_.found())
            return disagree();
        if (first_.gender && second_.gender && first_.gender != second_.gender)
            return disagree();

        phrase_.gender = nouns_.gender.value_or(Gender::Plural);
        // Compares the form of the article and not its gender, since genders share forms.
        if (phrase_.ArticleSeen && article_ != definiteArticle(phrase_.gender, case_) &&
            article_ != indefiniteArticle(phrase_.gender, case_))
            return disagree(mayBeOtherCase());

        const std::optional<Gender> adjectiveGender = first_.gender ? first_.gender : second_.gender;
        const EndingTable table = phrase_.ArticleSeen ? EndingTable::Weak : EndingTable::Strong;
        // Endings are compared, not genders: in the dative "rotem" fits masculine and neuter
        // alike, so the gender found for the adjective need not be that of the noun.
        if (adjectiveGender && AdjectiveEndingByCase({*adjectiveGender, case_, table}) !=
                                   AdjectiveEndingByCase({phrase_.gender, case_, table}))
            return disagree(!phrase_.ArticleSeen && mayBeOtherCase());
        return true;
    }

    void collectCandidates() {
        // Classes are replaced by their members in the noun and adjective sets alike, so that the
        // intersection compares the same kind of object.
        ExpandClassMembers(world_, nouns_.objects);
        if (nouns_.objects.empty())
            return;
        phrase_.candidates = nouns_.objects;
        for (AdjectiveMatch* adjective : {&first_, &second_}) {
            ExpandClassMembers(world_, adjective->objects);
            // An adjective that was not read is skipped, as its empty set would wipe out the
            // candidates.
            if (adjective->found())
                phrase_.candidates = phrase_.candidates & adjective->objects;
        }

        if (phrase_.candidates.empty())
            failWithNoSuchThing(context_, phrase_);
        else if (counted_ && counting_ == Counting::Refused)
            context_.fail(ParserState::TooManyObjects);
        else if (counted_)
            phrase_.requestedCount = phrase_.typedNumber;
    }

    ParserContext& context_;
    World& world_;
    CommandWords& words_;
    const Case case_;
    const Counting counting_;
    // Set from words_, so it must stay declared after it.
    const int start_;

    NounPhrase phrase_;
    bool counted_ = false;
    std::string article_;                    ///< if one was seen
    std::optional<Gender> determinerGender_; ///< of the article or the count
    AdjectiveMatch first_;
    AdjectiveMatch second_;
    NounMatch nouns_;
};

} // namespace

std::optional<NounPhrase> MatchNounPhrase(ParserContext& context, Case inCase, Counting counting) {
    // Running out of words is no failure here; the caller just gets no phrase.
    if (context.failed() || context.words.CurrentWord > context.words.count())
        return std::nullopt;
    return PhraseReader(context, inCase, counting).match();
}

// Changes the ending table only on a match, so all genders can be tried in turn on the same
// grammar.
bool matchArticle(PhraseGrammar& grammar, std::string_view word, Gender gender) {
    if (word == definiteArticle(gender, grammar.inCase))
        grammar.PhraseEndingTable = EndingTable::Weak;
    else if (!word.empty() && word == indefiniteArticle(gender, grammar.inCase))
        grammar.PhraseEndingTable = EndingTable::Mixed;
    else
        return false;
    return true;
}

void failWithNoSuchThing(ParserContext& context, const NounPhrase& phrase) {
    const GrammarContext grammar{phrase.gender, Case::Accusative, EndingTable::Mixed};
    // Always shown in the accusative, whatever case was read: a masculine " rot^ Schlüssel"
    // becomes "keinen roten Schlüssel".
    context.ListBuffer = "kein" + std::string(EinWordEnding(phrase.gender, Case::Accusative)) +
                         context.formatter.names.ApplyNameTemplate(phrase.phraseText, noObject, grammar);
    context.fail(ParserState::NoSuchThing);
}

} // namespace kvz
