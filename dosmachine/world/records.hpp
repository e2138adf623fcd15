// The records of objects, rooms, verbs and vocabulary that the loader fills from a game file.
#pragma once

#include "dosmachine/world/grammar.hpp"
#include "dosmachine/world/messages.hpp"
#include "dosmachine/world/numbers.hpp"
#include "dosmachine/world/tables.hpp"

#include <array>
#include <string>
#include <vector>

namespace kvz {

/// Bytecode. Addresses count from 1: address 1 is the first element.
using CodeBlock = std::vector<Byte>;

struct NounCell {
    std::string word;
    Gender nounFlag = Gender::Plural;
};

struct Attribute {
    Byte id = 0;
    Byte value = 0;
};

struct ObjectRecord {
    Byte holder = withPlayer; ///< a room when `relation` is loose, else an object
    Relation relation = Relation::Loose;
    State state = State::None;
    Byte weight = 0;
    Byte size = 0;
    Byte extraA = 0; ///< the space left in a container; the room flag or another room of scenery
    Byte extraB = 0; ///< the other side of a passage; what a key fits; the count of a counted object
    ObjectId classObject = noObject; ///< the loader sees to it that every chain of classes ends
    ObjectId group = noObject;       ///< the nearest class that has an `altName`
    Gender gender = Gender::Plural;
    ArticleKind articleKind = ArticleKind::Normal;
    Gender altGender = Gender::Plural;
    ArticleKind altArticleKind = ArticleKind::Normal;

    std::vector<Attribute> attributes;
    std::string name;
    std::string altName; ///< the name of a group or of several pieces
    std::vector<NounCell> nouns;
    std::vector<std::string> adjectives;
    std::vector<std::string> prefixes;
    std::array<CodeBlock, eventCount> eventBlocks;
    std::array<MessageRef, eventTextCount> eventTexts; ///< group 0 names a subroutine

    const CodeBlock& block(Event event) const { return eventBlocks.at(toByte(event) - 1); }
    MessageRef text(EventText text) const { return eventTexts.at(toByte(text)); }
};

struct RoomRecord {
    RoomId number = 0;
    std::string name;
    RoomId parentRoom = 0; ///< the loader sees to it that it exists and that every chain ends
    Table<Byte> exits;     ///< by direction: 0, a room, a message exit or a code exit
    CodeBlock beforeBlock;
    CodeBlock afterBlock;
    MessageRef description; ///< number 0 asks the parent room; group 0 names a subroutine
};

/// What a pattern adds to its particle to ask for a reflexive pronoun, or for none. A pattern that adds
/// nothing is neutral: it counts only where no other kind matches.
enum class Reflexive : Byte { Neutral = 0, None = 64, Dich = 128, Dir = 192 };

struct VerbPatternCell {
    Byte verbWord = 0;
    Byte particle = 0; ///< a preposition plus a `Reflexive`
};

/// What a verb expects as its object 1, 2 or 3.
struct ArgumentSlot {
    Slot kind = Slot::None;
    ObjectFlag flag = ObjectFlag::None;
    Byte scope = 0;
};

constexpr int argumentCount = 3;

struct VerbRecord {
    Verb number = Verb::None;
    std::string phrase;
    Byte requiredSlots = 0;
    Byte forbiddenSlots = allSlots;
    Verb objectTwoVerb = Verb::None; ///< the verb under which the blocks of object 2 run
    Verb redirectVerb = Verb::None;
    std::array<ArgumentSlot, argumentCount> slots;
    std::vector<VerbPatternCell> patterns;
    std::vector<Preposition> prepositions;
    CodeBlock code;

    bool needs(Slot slot) const { return (requiredSlots & toByte(slot)) != 0; }
    bool forbids(Slot slot) const { return (forbiddenSlots & toByte(slot)) != 0; }
    Preposition firstPreposition() const {
        return prepositions.empty() ? Preposition::None : prepositions.front();
    }
};

struct SubstitutionRule {
    enum class Kind : Byte { Replace = 1, Split = 2, Merge = 3, Delete = 4 };

    Kind kind = Kind::Replace;
    std::string firstWord;
    std::string secondWord;
    std::string thirdWord;
};

struct DirectionWord {
    std::string longName;
    std::string shortName;
};

struct ArrayDescriptor {
    int dim1 = 0;
    int dim2 = 0;
    int dim3 = 0;
    std::vector<Byte> storage;

    int cellCount() const { return static_cast<int>(storage.size()); }
    Byte ArrayGetByte(int cell) const { return cell >= 0 && cell < cellCount() ? storage[cell] : 0; }
    void ArraySetByte(Byte cell, Byte value) {
        if (cell < cellCount())
            storage[cell] = value;
    }
};

} // namespace kvz
