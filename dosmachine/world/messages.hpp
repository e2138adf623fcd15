// The game's texts, addressed by group and number, and the names of those that the machine itself prints.
#pragma once

#include "dosmachine/world/tables.hpp"

#include <span>
#include <string>
#include <vector>

namespace kvz {

constexpr Byte machineGroup = 0;
constexpr Byte talkGroup = 254;
constexpr Byte footnoteGroup = 255;

/// The messages of group 0, which every game brings. Those below 40 are the values of `ParserState`.
enum class Message : Byte {
    // What the parser does on the player's behalf
    TakingFirst = 40,
    TakingOutFirst = 41,
    DroppingFirst = 42,
    // Going
    TooDarkToGo = 51,
    NoExit = 52,
    GetOffFirst = 53,
    DoorIsLocked = 54,
    OpeningDoorFirst = 55,
    // Taking
    Taken = 60,
    AlreadyCarried = 61,
    FixedInPlace = 62,
    CannotTake = 63,
    CannotTakePerson = 64,
    TooHeavy = 65,
    LoadTooGreat = 66,
    TooBig = 67,
    HandsFull = 68,
    IsPartOfSomething = 69,
    TakenOneOfSeveral = 70,
    NotInThere = 72,
    NotOnThere = 73,
    // Dropping
    TakenOffAndDropped = 75,
    Dropped = 76,
    DroppedOneOfSeveral = 77,
    CannotDrop = 78,
    // Putting
    PutIntoItself = 90,
    NotAContainer = 92,
    NotASupporter = 93,
    TargetIsClosed = 94,
    TargetTooSmall = 95,
    TargetIsFull = 96,
    Put = 98,
    PutOneOfSeveral = 99,
    // Examining and reading
    TooDarkToExamine = 100,
    ExamineSelf = 101,
    NothingSpecial = 102,
    StateOfObject = 103,
    TooDarkToRead = 105,
    NothingToRead = 106,
    // Describing
    Darkness = 110,
    InsideClosedContainer = 111,
    PersonIsHere = 112,
    ObjectsHere = 113,
    ContentsWorn = 114,
    ContentsInside = 115,
    ContentsOnTop = 116,
    ContentsParts = 117,
    MoreObjectsHere = 118,
    PlayerIsOnSupport = 119,
    // Inventory
    InventoryHeading = 121,
    InventoryEmpty = 122,
    InventoryCarried = 123,
    InventoryWorn = 124,
    // Opening and closing
    Opened = 130,
    AlreadyOpen = 131,
    IsLocked = 132,
    CannotOpen = 133,
    Closed = 135,
    AlreadyClosed = 136,
    CannotClose = 137,
    // Unlocking and locking
    Unlocked = 140,
    NotLocked = 141,
    CannotUnlockWithThat = 142,
    KeyDoesNotFit = 143,
    Locked = 145,
    NotLockable = 146,
    CannotLockNow = 147,
    CannotLockWithThat = 148,
    // Switching
    SwitchedOn = 150,
    CannotSwitchOn = 151,
    AlreadyOn = 152,
    SwitchedOff = 155,
    CannotSwitchOff = 156,
    AlreadyOff = 157,
    // Wearing
    NotWearable = 160,
    AlreadyWorn = 161,
    PutOn = 162,
    TakenOff = 165,
    NotWorn = 166,
    // Sitting, lying, standing and entering
    PostureTaken = 170,
    PostureImpossible = 171,
    AlreadyInPosture = 172,
    LeaveSupportFirst = 173,
    CannotGetOn = 174,
    GotOff = 175,
    NotOnAnything = 176,
    NotOnThat = 177,
    CannotEnter = 180,
    PassageLeadsNowhere = 181,
    TargetIsElsewhere = 182,
    // Talking and orders
    WrongKindOfObject = 185,
    ThingDoesNotReact = 186,
    PersonDoesNotReact = 187,
    OrderToSelf = 188,
    // Searching and waiting
    CannotLookIntoClosed = 190,
    NothingFound = 191,
    HiddenThingsFound = 192,
    TimePasses = 195,
    // The game as a whole
    ConfirmQuit = 200,
    ConfirmRestart = 201,
    BriefMode = 202,
    VerboseMode = 203,
    ScoreNoticeOff = 204,
    ScoreNoticeOn = 205,
    NothingToUndo = 207,
    Undone = 209,
    Score = 210,
    FootnoteNeedsNumber = 211,
    NoSuchFootnote = 212,
    GameEnded = 220,
    GameLost = 221,
    PointsGained = 223,
    PointsLost = 224,
    Farewell = 225,
    GameOverChoices = 226,
};

struct MessageRef {
    Byte group = 0;
    Byte number = 0;

    constexpr MessageRef() = default;
    constexpr MessageRef(Byte inGroup, Byte withNumber) : group(inGroup), number(withNumber) {}
    constexpr MessageRef(Message message) : group(machineGroup), number(toByte(message)) {}

    constexpr bool isSet() const { return group != 0 || number != 0; }
    bool operator==(const MessageRef&) const = default;
};

/// A message's lines, or the error text that stands in the story in place of a missing message.
struct FoundMessage {
    std::span<const std::string> lines; ///< each but the last ends in "+"; the last of a group may too
    std::string error;                  ///< empty when the message was found
};

class MessageStore {
public:
    /// Starts a group anew, without the lines that it may have had.
    void openGroup(Byte group);
    void addLine(Byte group, std::string line);

    FoundMessage FindMessage(MessageRef message) const;

private:
    using Lines = std::vector<std::string>;

    struct Group {
        bool exists = false;
        Table<Lines> messages;
    };

    ByteTable<Group> groups_;
};

} // namespace kvz
