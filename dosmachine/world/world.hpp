// A loaded game and its state: the data that all layers of the machine share. What can be asked of it or
// done to it beyond a single lookup is in the other units of this folder.
#pragma once

#include "dosmachine/world/command.hpp"
#include "dosmachine/world/guards.hpp"
#include "dosmachine/world/messages.hpp"
#include "dosmachine/world/numbers.hpp"
#include "dosmachine/world/records.hpp"
#include "dosmachine/world/tables.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kvz {

struct GameHeader {
    std::string date;    ///< "/!d"
    std::string version; ///< "/!v"
    std::string author;  ///< "/!A"
    std::string name;    ///< "/!k"; also identifies save files
};

/// The game file's counts, as far as no table's size tells them.
struct Counts {
    int movables = 0; ///< objects 1 to this can move and are part of a snapshot
    int objects = 0;  ///< the last scenery object
    int classes = 0;  ///< they follow the scenery
    int rooms = 0;    ///< without the room classes
    int directions = 0;
    int generalCounters = 0;
    int objectFlags = 0;
    int roomFlags = 0;
    int messageSlots = 0;
    int byteVariables = 0;
    int longintVariables = 0;
    int objectVariables = 0;
    int roomVariables = 0;
    int verbVariables = 0;
    int verbSnapshotOffset = 0;
    int directionVariables = 0;
    int symbols = 0; ///< the highest literal among the operands of type `Symbol`
    int symbolVariables = 0;
};

struct Lexicon {
    Table<std::string> VerbWords;
    Table<std::string> Prepositions;
    Table<std::string> ListWords;
    Table<std::string> FunctionKeyTexts;
    Table<DirectionWord> DirectionWords; ///< always `maxDirections`, of which `Counts::directions` have exits
    std::vector<SubstitutionRule> substitutions;
    std::vector<std::string> StateNameList; ///< the first names state 0
};

/// The look of the screen, from the game file and the command line.
struct Display {
    Byte NormalColour = 0x07;
    Byte HighlightColour = 0x0F;
    Byte StatusColour = 0x70;
    Byte WindowColour = 0x70;
    bool colonPrompt = false;
    int LeftMargin = 0;
    int RightMargin = 0;
    bool TranscriptConvert = true;
};

/// What the bytecode says about objects for the length of one command.
struct PerTurnSets {
    ByteSet ForcedPresent;
    ByteSet ForcedVisible;
    ByteSet ForcedAbsent;
    ByteSet Unreachable;
};

using LocalVariables = std::array<Byte, 8>;

/// The stored variables. The bytecode reaches them through operands, for which some numbers are special.
struct Variables {
    ByteTable<Byte> bytes; ///< the registers, then the game's own
    ByteTable<std::int32_t> LongintVariables;
    ByteTable<std::int32_t> LongintConstants;
    ByteTable<ObjectId> ObjectVariables;
    ByteTable<RoomId> RoomVariables;
    ByteTable<Byte> VerbVariables;
    ByteTable<Direction> DirectionVariables;
    ByteTable<Byte> symbols;
    LocalVariables locals{}; ///< of the running block
    Table<ArrayDescriptor> arrays;
};

struct World {
    // What the game file defines
    GameHeader header;
    Counts counts;
    Lexicon lexicon;
    Display display;
    MessageStore messages;
    ByteTable<ObjectRecord> objects;
    Table<RoomRecord> rooms; ///< in file order: look a room up with `findRoom`
    Table<VerbRecord> verbs;
    Table<CodeBlock> VerbBlocks;
    Table<CodeBlock> HookList;
    Table<CodeBlock> SubroutineList;
    Table<MessageRef> MessageExitList; ///< see `messageExit`
    Table<CodeBlock> CodeExitList;     ///< see `codeExit`
    ByteSet MetaVerbs;
    ByteSet DaemonHooks;
    ByteSet SecondNameSet;
    ByteSet FlagRoomScenery;
    ByteSet MultiRoomScenery;
    ByteSet AnonymousMembers;

    // The state of play
    Variables variables;
    Table<ByteSet> ObjectFlags{maxFlags};
    Table<ByteSet> RoomFlags{maxFlags};
    std::array<Table<Byte>, counterKinds.size()> ScoreCounters{
        Table<Byte>(maxCounters), Table<Byte>(maxCounters), Table<Byte>(maxCounters)};
    std::int32_t BaseScore = 0;
    std::int16_t TurnCounter = -1;
    std::array<MessageRef, lastMessageSlot + 1> MessageSlots;
    Table<Byte> FootnoteTable; ///< by marker: the message of the footnote group
    RoomId CurrentRoom = startRoom;
    const RoomRecord* CurrentRoomRecord = nullptr; ///< none before the game starts
    ObjectId SupportObject = noObject;             ///< what the player sits, lies, stands or rides on
    ObjectId EnclosingObject = noObject;           ///< the closed container around the player
    ObjectId ItObject = noObject;
    bool quit = false;

    // The state of the current command
    CommandWords words;
    CommandSlots command;
    PerTurnSets perTurn;
    Verb selectedVerb = Verb::None;  ///< see `SelectVerb`
    MessageRef pendingMessage;       ///< an action's success text, unless another message comes first
    ObjectId eventObject = noObject; ///< object variable 7: whose block or text is running
    ObjectId notedObject = noObject; ///< object variable 9: noted by a check for its message
    RoomId eventRoom = 0;            ///< room variable 2: whose block or description is running
    ObjectId PendingHandled = noObject;
    RoomId PendingVisited = 0;
    Nesting textsAndVerbs{.limit = 400}; ///< room for several in each of `maxNestedBlocks` nested blocks

    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Objects
    NumberRange movables() const { return {1, counts.movables}; }
    NumberRange scenery() const { return {counts.movables + 1, counts.objects}; }
    NumberRange allObjects() const { return {1, counts.objects}; }
    NumberRange classes() const { return {counts.objects + 1, counts.objects + counts.classes}; }
    NumberRange objectsAndClasses() const { return {1, counts.objects + counts.classes}; }

    bool has(ObjectId object, ObjectFlag flag) const { return ObjectFlags[flag].contains(object); }
    void set(ObjectId object, ObjectFlag flag, bool member = true);
    bool isShut(ObjectId object) const {
        return objects[object].state == State::Closed || objects[object].state == State::Locked;
    }
    bool IsPlacedAt(ObjectId object, Byte holder, Relation relation) const {
        return objects[object].holder == holder && objects[object].relation == relation;
    }
    void PlaceObject(ObjectId object, Byte holder, Relation relation) {
        objects[object].holder = holder;
        objects[object].relation = relation;
    }

    // Rooms and their exits
    NumberRange directions() const { return {1, counts.directions}; }
    bool has(RoomId room, RoomFlag flag) const { return RoomFlags[flag].contains(room); }
    void set(RoomId room, RoomFlag flag, bool member = true);
    /// The record with this number, if there is one.
    const RoomRecord* findRoom(RoomId number) const;
    /// The record with this number, or else the last one.
    const RoomRecord& roomOrLast(RoomId number) const;
    /// `CurrentRoomRecord`, or an empty record while there is none.
    const RoomRecord& currentRoom() const { return CurrentRoomRecord ? *CurrentRoomRecord : rooms[0]; }
    /// Makes `CurrentRoomRecord` the record of `CurrentRoom`, if that room has one.
    void FindRoomRecord();

    bool isRoom(Byte exit) const { return exit >= 1 && exit <= counts.rooms; }
    bool isMessageExit(Byte exit) const { return MessageExitList.contains(exit - counts.rooms); }
    bool isCodeExit(Byte exit) const { return CodeExitList.contains(exit - lastMessageExit()); }
    MessageRef messageExit(Byte exit) const { return MessageExitList[exit - counts.rooms]; }
    const CodeBlock& codeExit(Byte exit) const { return CodeExitList[exit - lastMessageExit()]; }
    int lastMessageExit() const { return counts.rooms + MessageExitList.size(); }

    // Verbs
    bool isMeta(Verb verb) const { return MetaVerbs.contains(toByte(verb)); }
    void SelectVerb(Verb verb) { selectedVerb = verb; }
    /// The record that `SelectVerb` chose; the last one for a number that none has.
    const VerbRecord& currentVerb() const {
        return verbs.contains(selectedVerb) ? verbs[selectedVerb] : verbs.last();
    }

    // Registers
    Byte& reg(Register number) { return variables.bytes[toByte(number)]; }
    Byte reg(Register number) const { return variables.bytes[toByte(number)]; }
    bool isSet(Register number) const { return reg(number) != 0; }
    /// Stores a number, a truth value or an enumerator.
    template <typename Value>
    void set(Register number, Value value) {
        reg(number) = toByte(value);
    }

    bool has(DisplayBit bit) const { return (reg(Register::DisplayBits) & toByte(bit)) != 0; }
    bool has(PromptBit bit) const { return (reg(Register::PromptBits) & toByte(bit)) != 0; }
    bool has(TitleBit bit) const { return (reg(Register::TitleStyle) & toByte(bit)) != 0; }
    bool has(ListBit bit) const { return (reg(Register::ListStyle) & toByte(bit)) != 0; }

    bool aborted() const { return isSet(Register::Abort); }
    bool isOver() const { return isSet(Register::GameOver); }
    /// Whether changes of the score are announced. No other value than 1 turns that on.
    bool noticesScore() const { return reg(Register::ScoreNotice) == 1; }
    ParserState parserState() const { return ParserState{reg(Register::ParserState)}; }
    Posture posture() const { return Posture{reg(Register::Posture)}; }
    Address address() const { return Address{reg(Register::Address)}; }
    DescriptionMode descriptionMode() const { return DescriptionMode{reg(Register::DescriptionMode)}; }

    // Counters and messages
    Table<Byte>& counters(CounterKind kind) { return ScoreCounters.at(toByte(kind) - 1); }
    const Table<Byte>& counters(CounterKind kind) const { return ScoreCounters.at(toByte(kind) - 1); }
    /// The counters that are part of the score and of a snapshot.
    NumberRange countersInUse(CounterKind kind) const;
    void SetPendingMessage(MessageRef message) { pendingMessage = message; }
    void ClearFootnoteTable() { FootnoteTable = {}; }
};

} // namespace kvz
