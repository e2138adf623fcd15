// Prints the game's messages and interprets the codes, introduced by "/", in which all its texts are written.
#pragma once

#include "dosmachine/screen/screen.hpp"
#include "dosmachine/text/code_reader.hpp"
#include "dosmachine/text/lists.hpp"
#include "dosmachine/text/names.hpp"
#include "dosmachine/world/game_code.hpp"

#include <string>
#include <string_view>

namespace kvz {

// Refers to the world, the screen's parts and the game code without owning them, so all of these
// have to outlive it. Besides those references it keeps a little state from one text to the next.
class Formatter {
public:
    Formatter(World& world, Screen& screen, GameCode& code);
    // `names` holds a callback bound to this object, and `lists` is built on this object's
    // `names`. Copies of them would go on using the first formatter.
    Formatter(const Formatter&) = delete;
    Formatter& operator=(const Formatter&) = delete;

    // Does nothing while the output is off. Codes inside the text may call it again.
    void PrintText(std::string_view text);

    /// Also cancels the pending message.
    void PrintMessage(MessageRef message);

    // Does nothing if no message is pending.
    void PrintPendingMessage();

    // Has to stand before `lists`, which is constructed from it, as members are initialised in the
    // order of declaration.
    Names names;
    Lists lists;

private:
    /// Whether a code was written with a capital letter, and so prints one.
    enum class Initial : bool { AsItIs, Capital };

    using NounPhrase = std::string (Names::*)(ObjectId, Case);

    // formatter.cpp
    void printLine(std::string line);
    // Expects the slash to have been passed already; takes the code letter and then whatever
    // operands that code has.
    void runCode(CodeReader& reader);
    void write(std::string_view text, Initial initial = Initial::AsItIs);
    void print(std::string_view text, Initial initial);

    // layout_codes.cpp
    void pageBreak();
    // Gets the unread text to look at, not the reader, so it cannot use any of it up.
    void softHyphen(std::string_view following);
    void tab(int width);
    void columnAndIndent(CodeReader& reader);
    void padTo(int column);

    // grammar_codes.cpp
    void nounPhrase(CodeReader& reader, NounPhrase form, Initial initial);
    // Depends on what came before: the grammar context held by `names` and the last character in
    // the output.
    void nounEnding();
    void verbForm(CodeReader& reader, Initial initial);
    void singularOrPlural(CodeReader& reader);
    // Prints the stem; the ending follows as plain text in the message.
    void postureVerb(CodeReader& reader, std::string_view stem, Initial initial);
    void numberForm(CodeReader& reader, Initial initial);
    void digits(CodeReader& reader);

    // world_codes.cpp
    void directionWord(CodeReader& reader, Initial initial);
    void verbPhrase(CodeReader& reader, Initial initial);
    void roomName(CodeReader& reader);
    void stateName(CodeReader& reader, Initial initial);
    void vocabularyWord(CodeReader& reader, Initial initial);
    void arrayText(CodeReader& reader);
    void messageSlot(CodeReader& reader, Initial initial);
    void chosenMessage(CodeReader& reader);
    void enumeration(CodeReader& reader, Initial initial);
    void printListBuffer(Initial initial);
    void footnote(CodeReader& reader);
    // The caller decides which table the block comes from: the hooks for "/a", the subroutines for
    // "/A".
    void runBlock(CodeReader& reader, const Table<CodeBlock>& blocks);
    void gameData(CodeReader& reader);

    World& world_;
    TextScreen& cells_;
    Output& output_;
    TextWindow& window_;
    GameCode& code_;
    // What "*" stands for in a text. Each reader that `PrintText` makes can change it.
    ObjectId LastTextObject = noObject;
    // Applies to the next message line and is reset there.
    bool CapitalizeNextLine = false;
};

} // namespace kvz
