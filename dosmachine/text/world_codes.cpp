// The text codes that insert the game's data, other messages and lists, or run the game's code.
#include "dosmachine/text/code_text.hpp"
#include "dosmachine/text/command_phrase.hpp"
#include "dosmachine/text/formatter.hpp"
#include "dosmachine/world/queries.hpp"

#include <algorithm>

namespace kvz {
namespace {

constexpr std::string_view machineDate = "21-10-2000";
constexpr std::string_view machineVersion = "2.0";

/// Cell 0 holds the length.
std::string ArrayAsText(const ArrayDescriptor& array) {
    // The length cell is not relied on: with 20 cells and a length of 200, cells 1 to 19 are read.
    const int length = std::min<int>(array.ArrayGetByte(0), array.cellCount() - 1);
    std::string text;
    for (int cell = 1; cell <= length; ++cell) {
        const Byte code = array.ArrayGetByte(cell);
        // Control characters are shown as '*', while codes from 128 up are kept.
        text += code < ' ' ? '*' : static_cast<char>(code);
    }
    return text;
}

/// Markers are given out in the order in which the footnotes first appear. 0 when none is left.
int markerOf(Table<Byte>& footnotes, Byte footnote) {
    // The place in the table is the marker: footnotes 7, 3 and 7 again get 1, 2 and 1. Searching
    // before the size check lets a known footnote keep its marker when the table is full.
    for (const int marker : footnotes.numbers()) {
        if (footnotes[marker] == footnote)
            return marker;
    }
    if (footnotes.size() == maxFootnotes)
        return 0;
    footnotes.append(footnote);
    return footnotes.size();
}

} // namespace

void Formatter::directionWord(CodeReader& reader, Initial initial) {
    // A missing operand prints nothing, while a number that is no direction gives "nirgendwo"
    // below.
    const std::optional<std::int32_t> direction = reader.TextCodeOperand();
    if (!direction)
        return;
    if (world_.directions().contains(*direction))
        write(world_.lexicon.DirectionWords[*direction].longName, initial);
    else
        write("nirgendwo", initial);
}

void Formatter::verbPhrase(CodeReader& reader, Initial initial) {
    const std::optional<std::int32_t> number = reader.TextCodeOperand();
    for (const VerbRecord& verb : world_.verbs) {
        // An empty optional equals no number, so a missing operand prints nothing. The loop does
        // not stop at a match: verbs that share a number are all printed.
        if (number == toByte(verb.number))
            write(verb.phrase, initial);
    }
}

void Formatter::roomName(CodeReader& reader) {
    const std::optional<std::int32_t> number = reader.TextCodeOperand();
    for (const RoomRecord& room : world_.rooms) {
        // Printed as a text, unlike a verb's phrase, so that codes in the room's name are carried
        // out.
        if (number == room.number)
            PrintText(room.name);
    }
}

void Formatter::stateName(CodeReader& reader, Initial initial) {
    std::optional<std::int32_t> state;
    // After an 'o' comes an object whose state is looked up; otherwise the operand is the state
    // itself.
    if (!reader.skip('o'))
        state = reader.TextCodeOperand();
    else if (const std::optional<ObjectId> object = reader.TextCodeObjectRef())
        state = toByte(world_.objects[*object].state);
    if (!state)
        return;

    const std::vector<std::string>& stateNames = world_.lexicon.StateNameList;
    std::string_view name;
    // Out of range, the nearest name is used: with four names, state 9 takes the last and -1 the
    // first. The list must not be empty here, as the upper bound would then be -1.
    if (!stateNames.empty())
        name = stateNames[std::clamp(*state, 0, static_cast<int>(stateNames.size()) - 1)];
    print(name.empty() ? "normal" : name, initial);
}

void Formatter::vocabularyWord(CodeReader& reader, Initial initial) {
    const char kind = reader.character().value_or('\0');
    // The object is read only after a known letter; otherwise the reader stays right behind the
    // letter.
    const std::optional<ObjectId> object = contains("sva", kind) ? reader.TextCodeObjectRef() : std::nullopt;
    if (!object)
        return;
    const ObjectRecord& record = world_.objects[*object];
    // The first entry stands for the object. If it has none of the wanted kind, nothing is
    // written.
    if (kind == 's' && !record.nouns.empty())
        write(record.nouns.front().word, initial);
    else if (kind == 'v' && !record.prefixes.empty())
        write(record.prefixes.front(), initial);
    else if (kind == 'a' && !record.adjectives.empty())
        write(record.adjectives.front(), initial);
}

void Formatter::arrayText(CodeReader& reader) {
    const std::optional<Byte> array = reader.number();
    // The array's content is printed as a text, so codes stored in its cells are carried out.
    if (array && *array <= maxArrays)
        PrintText(ArrayAsText(world_.variables.arrays[*array]));
}

void Formatter::messageSlot(CodeReader& reader, Initial initial) {
    const std::optional<Byte> slot = reader.number();
    if (!slot || *slot > lastMessageSlot)
        return;
    // `PrintMessage` is not told about the initial, so the capital has to be requested before it
    // runs.
    if (initial == Initial::Capital)
        CapitalizeNextLine = true;
    PrintMessage(world_.MessageSlots.at(*slot));
    // A message ends in a blank, which is in the way inside a sentence.
    output_.removeLastCharacter();
}

void Formatter::chosenMessage(CodeReader& reader) {
    // Both parts are read before either is tested, so that the number is consumed even when the
    // group is missing.
    const std::optional<Byte> group = reader.number();
    const std::optional<std::int32_t> number = reader.TextCodeOperand();
    if (group && number)
        PrintMessage({*group, toByte(*number)});
}

void Formatter::enumeration(CodeReader& reader, Initial initial) {
    if (const std::optional<Case> grammaticalCase = reader.TextCodeCase()) {
        // The first printing fixes the case. If the same list is printed again with another one,
        // no placeholders are left, and its objects keep the first case.
        lists.fillInCase(*grammaticalCase);
        printListBuffer(initial);
    }
}

void Formatter::printListBuffer(Initial initial) {
    if (initial == Initial::Capital)
        lists.ListBuffer = capitalizeCodeText(lists.ListBuffer);
    PrintText(lists.ListBuffer);
}

void Formatter::footnote(CodeReader& reader) {
    const Byte number = reader.decimalNumber();
    // Footnote 0 must not reach `markerOf`, which would enter it in the table and use up a marker.
    // When no marker is left, nothing is printed.
    if (const int marker = number == 0 ? 0 : markerOf(world_.FootnoteTable, number); marker != 0)
        write('[' + std::to_string(marker) + ']');
}

void Formatter::runBlock(CodeReader& reader, const Table<CodeBlock>& blocks) {
    // The number is used directly as the key of the block, and without one no code runs.
    if (const std::optional<Byte> key = reader.number())
        code_.RunCode(blocks[*key]);
}

void Formatter::gameData(CodeReader& reader) {
    switch (const char letter = reader.character().value_or('\0')) {
    case 'A': return write(world_.header.author);
    case 'k': return write(world_.header.name);
    case 'd': return write(world_.header.date);
    case 'v': return write(world_.header.version);
    case 'D': return write(machineDate);
    case 'V': return write(machineVersion);
    case 'T': return write(FormatClock(world_));
    case 'b':
    case 'B':
        // This overwrites the last enumeration, so a text that needs both has to print the list
        // first. Going through the buffer lets 'B' share the capitalising of lists, which works on
        // text codes.
        lists.ListBuffer = CommandPhrase(world_);
        return printListBuffer(letter == 'B' ? Initial::Capital : Initial::AsItIs);
    // An unknown letter, or the end of the text, prints nothing.
    default: return;
    }
}

} // namespace kvz
