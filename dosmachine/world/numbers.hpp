// Names for the numbers to which the machine gives a meaning. A game is free to use the values between
// and beyond the named ones.
#pragma once

#include "dosmachine/world/tables.hpp"

#include <array>

namespace kvz {

using ObjectId = Byte;
using RoomId = Byte;
using Direction = Byte; ///< 1 to 16; 0 for none

constexpr ObjectId noObject = 0;
constexpr ObjectId listObject = 0;       ///< a scratch record whose gender is the number of the last list
constexpr Byte withPlayer = 0;           ///< the holder of what the player carries or wears
constexpr ObjectId speakerObject = 250;  ///< "ich"
constexpr ObjectId playerObject = 251;   ///< "du"
constexpr ObjectId quoteObject = 252;    ///< the quoted text of the command
constexpr ObjectId numberObject = 253;   ///< the number of the command
constexpr ObjectId severalObjects = 255; ///< "alles", "alle" or a list
constexpr ObjectId firstSpecialObject = speakerObject;
constexpr RoomId startRoom = 1;

constexpr int maxPrepositions = 31;
constexpr int maxDirections = 16;
constexpr int maxAttributes = 8;
constexpr int maxArrays = 32; ///< a file may have more, but nothing can reach them
constexpr int maxFlags = 64;
constexpr int maxCounters = 255;
constexpr int maxFootnotes = 255;
constexpr int lastMessageSlot = 63;
constexpr int functionKeyCount = 10;
constexpr int builtInVerbCount = 54;

/// How an object stands to its holder.
enum class Relation : Byte {
    Loose = 0, ///< lying in a room, or carried
    Worn = 1,
    In = 2,
    On = 3,
    PartOf = 4,
    Under = 5,
    Behind = 6,
};

enum class State : Byte { None = 0, Open = 2, Closed = 3, Locked = 4, On = 5, Off = 6 };

enum class ObjectFlag : Byte {
    None = 0,
    Person = 1,
    Passage = 2, ///< follows the player between its holder and `extraB`
    OutOfReach = 3,
    Fixed = 4,
    Unlisted = 5, ///< cannot be taken, is never listed and is no load
    Untakeable = 6,
    Light = 7, ///< on the closed container around the player: it is dark inside
    Seat = 8,
    Bed = 9,
    SaysIn = 10, ///< the player is "in" it, not "auf" it
    Container = 11,
    Supporter = 12,
    Wearable = 13,
    OpenToView = 14,
    Key = 15,
    Platform = 16, ///< can be stood on
    Handled = 17,
    Vehicle = 18, ///< moves with the player
    KeepsPresenceText = 19,
    LeftBehind = 20,  ///< out of reach since the player climbed on from where it is
    Addressable = 21, ///< refuses orders as a person does
    Lockable = 22,
    Seen = 23,
};

enum class RoomFlag : Byte { Dark = 1, Visited = 2, AlwaysDescribed = 3 };

/// The byte variables that are the machine's own state.
enum class Register : Byte {
    ListCount = 1,
    Minutes = 2,
    Hours = 3,
    MaxItems = 4,
    WeightCapacity = 5,
    SizeCapacity = 6,
    ItemsCarried = 7,
    WeightLeft = 8,
    SizeLeft = 9,
    Lit = 10, ///< computed whenever the bytecode reads it
    OutputOff = 11,
    NothingShown = 12, ///< the last message was empty, or nothing was listed
    Abort = 13,
    ParserState = 14,
    OrderState = 15, ///< the parser state of an order, whose errors are not shown
    Failure = 16,
    DisplayBits = 17,
    PromptBits = 18,
    TitleStyle = 19,
    StatusLines = 20,
    ScoreNotice = 21,
    StatusLeft = 22,
    StatusCentre = 23,
    StatusRight = 24,
    DescriptionMode = 25,
    TabWidth = 26,
    ListStyle = 27,
    InventoryStyle = 28,
    ArgumentSlot = 29,
    WordLength = 30,
    Address = 31,
    Posture = 32,
    GameOver = 33,
    MinutesPerTurn = 34,
    LeadingZeros = 35, ///< of the last number read
};

// The bits of the registers of the same names.
enum class DisplayBit : Byte { BlankLine = 1, ParagraphIndent = 2 };
enum class PromptBit : Byte { Highlighted = 1, UpperCaseEcho = 2 };
enum class TitleBit : Byte { Highlighted = 1, OwnParagraph = 2 };
enum class ListBit : Byte { Definite = 1, Or = 2, MembersAfterComma = 4, NoGroups = 8 };

// The values of the registers of the same names.
enum class DescriptionMode : Byte { Brief = 0, Verbose = 1, Superbrief = 2 };
enum class Address : Byte { Du = 0, Ich = 1, Sie = 2 };
enum class Posture : Byte { None = 0, Sitting = 1, Standing = 2, Lying = 3 };
enum class GameOver : Byte { Playing = 0, Lost = 1, Ended = 2, Quit = 3 };

enum class Hook : Byte {
    Start = 1,
    EveryTurn = 2,
    BeforeVerb = 3,
    AfterParsing = 4,
    VerbWord = 5,
    NounPhrase = 6,
    Sentence = 7,
    Scope = 8,
    GameOver = 9,
};

/// The code blocks of an object.
enum class Event : Byte { Before = 1, After = 2, BeforeAny = 3, AfterAny = 4, Order = 5 };
constexpr int eventCount = 5;

/// The texts of an object.
enum class EventText : Byte {
    Description = 0,
    Presence = 1,
    Writing = 2,
    WornBy = 3,
    Inside = 4,
    OnTop = 5,
    Parts = 6,
    FromWithin = 7,
};
constexpr int eventTextCount = 8;

enum class Verb : Byte {
    None = 0,
    Go = 1,
    Take = 2,
    TakeFrom = 3,
    PutSomewhere = 4, ///< has no action of its own, but asks "Wohin"
    Drop = 5,
    Put = 6,
    Examine = 8,
    Read = 9,
    Look = 10,
    Inventory = 11,
    Open = 12,
    Close = 13,
    Unlock = 14,
    Lock = 15,
    UnlockAndOpen = 16,
    SwitchOn = 17,
    SwitchOff = 18,
    Wear = 19,
    TakeOff = 20,
    Sit = 21,
    Lie = 22,
    Stand = 23,
    GetOn = 24,
    Enter = 25,
    GetOff = 26,
    GetUp = 27,
    Talk = 28,
    Say = 29,
    LookIn = 30,
    LookOn = 31,
    LookUnder = 32,
    Wait = 33,
    Quit = 40,
    Restart = 41,
    Load = 42,
    Save = 43,
    Brief = 44,
    Verbose = 45,
    ScoreNotice = 46,
    Score = 47,
    Transcript = 48,
    Undo = 49,
    Footnote = 50,
};

/// An entry of the game's prepositions, also in use as a verb's particle.
enum class Preposition : Byte { None = 0, Auf = 2, In = 3, Aus = 4, Unter = 6, Hinter = 7, Ein = 8 };

/// The parts of a sentence, as the kind of a verb's argument and as the bits of its slot masks.
enum class Slot : Byte {
    None = 0,
    Accusative = 1,
    Dative = 2,
    Mit = 4,
    Direction = 8,
    PrepAccusative = 16,
    PrepDative = 32,
};
constexpr Byte allSlots = 63;

enum class CounterKind : Byte { General = 1, Object = 2, Room = 3 };
inline constexpr std::array counterKinds{CounterKind::General, CounterKind::Object, CounterKind::Room};

/// The parser's verdict. States up to 40 are reported with the message of the same number.
enum class ParserState : Byte {
    Understood = 0,
    UnknownWord = 1,
    NoVerb = 2,
    MisplacedWord = 3,
    NoAgreement = 4,
    NoReferent = 5,
    TooManyObjects = 6,
    AllNotAllowed = 7,
    AllMisplaced = 8,
    Negation = 9,
    ExceptWithoutAll = 10,
    ExceptWithoutObject = 11,
    EmptyInput = 12,
    NoVerbRecord = 13,
    SecondAccusative = 14,
    NothingToCorrect = 15,
    BadCorrection = 16,
    AllAsAnswer = 17,
    AlreadyReported = 19,
    NoSuchThing = 20,
    NotInside = 21,
    NotOnTop = 22,
    OutOfScope = 23,
    StillCarried = 24,
    ArgumentAsked = 25,
    NotPresent = 30,
    TooFarAway = 31,
    Unreachable = 32,
    NotCarried = 33,
    NoneCarried = 35,
    NoneHere = 36,
    NoneInside = 37,
    WornByOther = 38,
    UnreachableFromHere = 39,
    WhichAsked = 42,
    FileError = 99,
};

} // namespace kvz
