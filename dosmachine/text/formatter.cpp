/*
 * Carries message lines and other texts to the output, acting on their codes on the way.
 * `PrintMessage` fetches the lines, `printLine` settles how each one joins the next, and
 * `PrintText` alternates between plain runs and `runCode`, which picks the action for a code. A
 * code may print another text, so `PrintText` can be entered again before it has finished. The
 * last object named is kept in the formatter and thus carries over from one text to the next.
 */
#include "dosmachine/text/formatter.hpp"

#include "dosmachine/platform/letter_case.hpp"

#include <utility>

namespace kvz {
namespace {

/// A line runs on into the next with a blank between, unless it ends in "/" or in a line end.
void prepareJoin(std::string& line) {
    // "Haus" becomes "Haus ", while "Haus/" becomes "Haus", so that the next line continues the
    // same word. An empty line stays empty, which `printLine` relies on.
    if (line.empty() || line.ends_with("/#") || line.ends_with("/x") || line.ends_with("/X"))
        return;
    if (line.back() == '/')
        line.pop_back();
    else if (line.back() != ' ')
        line += ' ';
}

} // namespace

Formatter::Formatter(World& world, Screen& screen, GameCode& code)
    : names(world, [this](std::string_view text) { return output_.collect([&] { PrintText(text); }); }),
      lists(world, names), world_(world), cells_(screen.cells), output_(screen.output),
      window_(screen.window), code_(code) {}

void Formatter::PrintText(std::string_view text) {
    if (world_.isSet(Register::OutputOff))
        return;
    // Held until the text is finished, so texts printed by its codes nest inside it.
    const NestingGuard guard(world_.textsAndVerbs);
    // Texts that print each other many times over can run for hours without a line of bytecode.
    cells_.checkInterrupt();
    // The reader gets `LastTextObject` by reference, so a "*" can refer to an object named in an
    // earlier or an enclosing text.
    CodeReader reader(text, world_, LastTextObject);
    do {
        // Written even when it is empty: a code counts as output, so "/#/#" ends two paragraphs.
        output_.WriteWrapped(reader.textBefore('/'));
        // `textBefore` stops at a slash or at the end, so this fails just when the text is used
        // up.
        if (reader.skip('/'))
            runCode(reader);
    } while (!reader.atEnd());
}

void Formatter::PrintMessage(MessageRef message) {
    // Cleared before anything else: the message is cancelled even while output is off, and one
    // that is set during the printing is kept. `message` is a copy, so clearing the pending one
    // does not change it.
    world_.SetPendingMessage({});
    if (world_.isSet(Register::OutputOff))
        return;
    const FoundMessage found = world_.messages.FindMessage(message);
    // Written without going through `PrintText`, so a slash in the error is not taken for a code.
    if (!found.error.empty())
        output_.WriteWrapped(found.error);
    for (const std::string& line : found.lines)
        printLine(line);
}

void Formatter::PrintPendingMessage() {
    if (world_.pendingMessage.isSet())
        PrintMessage(world_.pendingMessage);
}

void Formatter::printLine(std::string line) {
    // The flag is cleared as it is read, so it affects one line.
    if (std::exchange(CapitalizeNextLine, false))
        line = CapitalizeFirst(line);
    // The mark has to go before the line is joined, or the blank would be put behind it.
    const bool continues = line.ends_with('+');
    if (continues)
        line.pop_back();
    prepareJoin(line);

    // An empty line counts as nothing shown. A lone "+" is also empty by now, but it ends the
    // paragraph and so counts as shown.
    world_.set(Register::NothingShown, line.empty() && !continues);
    if (!line.empty())
        PrintText(line);
    else if (continues)
        output_.EndParagraph();
}

void Formatter::runCode(CodeReader& reader) {
    const char letter = reader.codeLetter();
    // A sign without a capital form equals its own lower case and counts as `AsItIs`; "B" differs
    // from "b" and asks for a capital.
    const Initial initial = letter == lowerLetter(letter) ? Initial::AsItIs : Initial::Capital;
    const bool capital = initial == Initial::Capital;
    switch (lowerLetter(letter)) {
    // Characters
    case '/': return write("/");
    case '(': return write("[");
    case ')': return write("]");
    case ',':
    case '"': return write("'");
    case '%': return write("%");
    case '_': return output_.appendToLine(hardBlank);
    case ':': return write(ItemPrefix);
    // Colour and layout
    case 'f': return output_.appendToLine(ColourByte::Highlight);
    case 'n': return output_.appendToLine(ColourByte::Normal);
    case 'x': return output_.EndLine();
    case '#': return output_.EndParagraph();
    case '&': return pageBreak();
    case '-': return softHyphen(reader.rest());
    // "/T" moves by twice the width that "/t" does.
    case 't': return tab(world_.reg(Register::TabWidth) * (capital ? 2 : 1));
    case '|': return columnAndIndent(reader);
    // Grammar and numbers
    case 'b': return nounPhrase(reader, &Names::DefiniteName, initial);
    case 'u': return nounPhrase(reader, &Names::IndefiniteName, initial);
    case 'o': return nounPhrase(reader, &Names::BareName, initial);
    case 'k': return nounPhrase(reader, &Names::NegatedName, initial);
    case 'q': return nounPhrase(reader, &Names::pronoun, initial);
    case '^': return write(AdjectiveEndingByCase(names.context()));
    case '~': return nounEnding();
    // "/0+" turns the mode on. Any other character, or the end of the text, turns it off, and the
    // character is used up either way.
    case '0': names.SecondNameMode = reader.character() == '+'; return;
    case 'v': return verbForm(reader, initial);
    case 'c': return numberForm(reader, initial);
    case '$': return digits(reader);
    // The world and the command
    case 'd': return directionWord(reader, initial);
    case 'h': return verbPhrase(reader, initial);
    case 'r': return roomName(reader);
    case 'p': return write(world_.lexicon.Prepositions[world_.command.preposition], initial);
    case 'w': return write(world_.words.InputWordText(world_.words.CurrentWord), initial);
    case 'i': return write(InOrOn(world_), initial);
    case 'z': return stateName(reader, initial);
    case 'y': return vocabularyWord(reader, initial);
    case 'g': return arrayText(reader);
    case '!': return gameData(reader);
    // Other texts, and game code
    case 's': return messageSlot(reader, initial);
    case '?': return chosenMessage(reader);
    case 'l': return enumeration(reader, initial);
    case '@': return printListBuffer(Initial::AsItIs);
    case '*': return footnote(reader);
    // The capital chooses between two tables here and has no effect on letters.
    case 'a': return runBlock(reader, capital ? world_.SubroutineList : world_.HookList);
    // An unknown code prints nothing and just its letter is lost; a slash at the very end of a
    // text lands here too.
    default: return;
    }
}

/// The text is shown as it is.
void Formatter::write(std::string_view text, Initial initial) {
    output_.WriteWrapped(initial == Initial::Capital ? CapitalizeFirst(text) : text);
}

/// The text's own codes take effect.
void Formatter::print(std::string_view text, Initial initial) {
    PrintText(initial == Initial::Capital ? CapitalizeFirst(text) : text);
}

} // namespace kvz
