// The numbers of the bytecode's instructions and conditions. docs/krb-format.md lists their operands.
#pragma once

#include "dosmachine/world/tables.hpp"

namespace kvz {

enum class Opcode : Byte {
    MovePlayer = 1,
    Print = 2,
    PrintRandom = 3,
    Assign = 4,
    Add = 5,
    Subtract = 6,
    Multiply = 7,
    Divide = 8,
    Modulo = 9,
    Place = 10,
    SetState = 11,
    Random = 12,
    SetFlag = 13,
    ClearFlag = 14,
    PickOne = 15,
    SwapPlaces = 16,
    Call = 17,
    Perform = 18,
    AssignCondition = 19,
    PrintChosen = 20,
    SetTrue = 21,
    SetFalse = 22,
    SetClock = 24,
    AdvanceClock = 25,
    Stop = 27,
    Lose = 28,
    End = 29,
    RequireReachable = 30,
    RequireCarried = 31,
    AskYesNo = 32,
    SetGeneralCounter = 33,
    RoomExit = 34,
    ContainerOf = 35,
    RoomOf = 36,
    MessageBox = 37,
    EndParagraph = 38,
    OutermostContainer = 40,
    SoleMember = 41,
    DirectionTo = 42,
    List = 43,
    DescribeContents = 44,
    CountContents = 45,
    WeighContents = 46,
    ReadCell = 47,
    WriteCell = 48,
    CellNumber = 49,
    FillCells = 50,
    SetPending = 51,
    PrintPending = 52,
    SetObjectCounter = 53,
    SetRoomCounter = 54,
    Refuse = 55,
    SetSlot = 56,
    SetGrammar = 57,
    And = 58,
    Or = 59,
    ForcePresent = 60,
    ForceVisible = 61,
    ForceAbsent = 62,
    ForceUnreachable = 63,
    RewindWords = 64,
    NextWord = 65,
    MatchArticle = 66,
    MatchAdjective = 67,
    ParseSmallNumber = 68,
    ParseNumber = 69,
    AskKey = 70,
    Exit = 71,
    WaitForKey = 72,
    ClearToBottom = 73,
    ClearToTop = 74,
    PassTurn = 75,
    Next = 243,
    For = 244,
    Leave = 245,
    Case = 246,
    Until = 247,
    Repeat = 248,
    EndWhile = 249,
    While = 250,
    EndIf = 251,
    Else = 252,
    If = 253,
    Require = 254,
    Arrow = 255,
};

/// What `Opcode::Call` runs.
enum class CallKind : Byte { CodeExit = 8, Verb = 10, Hook = 11 };

/// In place of the labels of an alternative of `Opcode::Case`, these two bytes start the otherwise-part.
constexpr Byte otherwiseFirst = 255;
constexpr Byte otherwiseSecond = 249;

enum class ConditionCode : Byte {
    Compare = 1,
    Placed = 2,
    InState = 3,
    HasFlag = 4,
    Positive = 5,
    Chance = 6,
    RoomHasFlag = 7,
    OfClass = 8,
    HasParentRoom = 9,
    SamePlace = 10,
    SameRoom = 11,
    MetaVerb = 12,
    HasAttribute = 13,
    RoomLit = 14,
    Immovable = 15,
    Always = 16,
    AlwaysToo = 17,
};

/// Added to a condition's code.
constexpr Byte negated = 128;

/// Any other value compares for equality.
enum class Comparison : Byte { Equal = 1, Less = 2, Greater = 3 };

/// In place of a relation in `ConditionCode::Placed`.
constexpr Byte placedPresent = 255;
constexpr Byte placedNextRoom = 254;

/// Any other value is an "or".
enum class Connector : Byte { End = 0, And = 1, Or = 2 };

} // namespace kvz
