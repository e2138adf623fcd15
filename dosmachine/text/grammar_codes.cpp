// The text codes for noun phrases, verb forms and numbers.
#include "dosmachine/platform/letter_case.hpp"
#include "dosmachine/text/formatter.hpp"
#include "dosmachine/text/number_words.hpp"

namespace kvz {

// Reads the object and then the case before checking either, so a bad object does not leave its
// case letter behind to be printed as text.
void Formatter::nounPhrase(CodeReader& reader, NounPhrase form, Initial initial) {
    const std::optional<ObjectId> object = reader.TextCodeObjectRef();
    const std::optional<Case> grammaticalCase = reader.TextCodeCase();
    if (!object || !grammaticalCase)
        return;
    // Numbers from `firstSpecialObject` upwards are let through without being looked up among the
    // world's objects. An ordinary number that is not found there prints the name of nothing, with
    // no codes carried out.
    if (*object < firstSpecialObject && !world_.allObjects().contains(*object))
        return write(nameOfNothing, initial);
    // The subroutine of a dynamic name learns from this whose name it is to print.
    const ScopedValue named(world_.eventObject, *object);
    // `form` is the member of `Names` that `runCode` chose. Its result is printed as a text, so
    // codes within a name take effect.
    print((names.*form)(*object, *grammaticalCase), initial);
}

void Formatter::nounEnding() {
    const NounEnding ending = NounEndingClass(names.context());
    // The noun has to be in the output already, since its last letter decides: "Held" takes "en"
    // and "Hase" takes "n". The dative plural takes "n" whatever the letter, as in "Tischen".
    if (ending != NounEnding::None)
        write(ending == NounEnding::DativePlural || isVowel(output_.lastCharacter()) ? "n" : "en");
}

void Formatter::verbForm(CodeReader& reader, Initial initial) {
    // Reads the subject after the letter that chose the verb, and passes on any further arguments
    // the form needs. Without a valid subject nothing is printed.
    const auto agreeWithSubject = [&](auto form, auto... more) {
        if (const std::optional<ObjectId> subject = reader.TextCodeObjectRef())
            write(form(world_, *subject, more...), initial);
    };
    switch (lowerLetter(reader.character().value_or('\0'))) {
    case 's': return agreeWithSubject(FormOfSein);
    case 'h': return agreeWithSubject(FormOfHaben);
    case 'w': return agreeWithSubject(FormOfWerden);
    // The last character printed is the end of the verb stem that this ending completes.
    case 'e': return agreeWithSubject(VerbEnding, output_.lastCharacter());
    case 'x': return postureVerb(reader, PostureStem(world_), initial);
    case 'y': return postureVerb(reader, PlaceVerbStem(world_), initial);
    case '(': return singularOrPlural(reader);
    default: return;
    }
}

/// "/v(liegt/liegen)&0A"
void Formatter::singularOrPlural(CodeReader& reader) {
    // A form that is too long is shortened, but the reader still passes over all of it, so the
    // next delimiter is found in the right place.
    const std::string_view singular = reader.textBefore('/').substr(0, wordCapacity);
    reader.skip('/');
    const std::string_view plural = reader.textBefore(')').substr(0, wordCapacity);
    reader.skip(')');
    // The subject comes last in the code, so both forms are read before it is known which one
    // applies.
    if (const std::optional<ObjectId> subject = reader.TextCodeObjectRef())
        write(ChooseByNumber(world_, *subject, singular, plural));
}

void Formatter::postureVerb(CodeReader& reader, std::string_view stem, Initial initial) {
    write(stem, initial);
    // "liegst" and "stehst", but "sitzt"
    if (world_.posture() == Posture::Sitting)
        reader.skip('s');
}

// Kind and operand are both used up before the kind is looked at, so an unknown kind prints its
// own letter and not the operand.
void Formatter::numberForm(CodeReader& reader, Initial initial) {
    const std::optional<char> kind = reader.character();
    const std::optional<std::int32_t> value = reader.TextCodeOperand();
    if (!kind || !value)
        return;
    switch (*kind) {
    case 'z': return write(CardinalWord(*value), initial);
    case 'o': return write(OrdinalStem(*value), initial);
    case 'r':
        // A capital code raises the whole numeral, where `write` would raise the first letter
        // alone.
        return write(initial == Initial::Capital ? UpperCaseGerman(RomanNumeral(*value))
                                                 : RomanNumeral(*value));
    case 'b': return write(std::string{NumberLetter(*value)}, initial);
    // A value below that of a blank, such as 7 or -1, shows as "*"; 65 shows as "A".
    case 'c': return write(std::string{*value >= ' ' ? static_cast<char>(*value) : '*'}, initial);
    default: return write(std::string{*kind});
    }
}

void Formatter::digits(CodeReader& reader) {
    // The plain decimal form, with a minus sign for a negative value.
    if (const std::optional<std::int32_t> value = reader.TextCodeOperand())
        write(std::to_string(*value));
}

} // namespace kvz
