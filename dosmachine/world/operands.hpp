// The (type, number) pairs by which bytecode, texts and snapshots read and write the game's values.
#pragma once

#include "dosmachine/world/world.hpp"

#include <cstdint>

namespace kvz {

/// A type ending in `Via` takes its object, room or index from the variable that the number names.
/// Types without a name are literals.
enum class OperandType : Byte {
    Literal = 0,
    EngineConstant = 2,
    ByteVariable = 3,
    LongintVariable = 4,
    LongintConstant = 5,
    Object = 6,
    ObjectVariable = 7,
    Room = 8,
    RoomVariable = 9,
    Verb = 10,
    Symbol = 14, ///< one of the game's own enumerated values, or a variable for one
    Direction = 15,
    SplitStore = 16,
    Preposition = 17,
    VerbWord = 18,
    State = 21,
    StateVia = 22,
    Weight = 23,
    WeightVia = 24,
    Size = 25,
    SizeVia = 26,
    Count = 27, ///< this and the next two pairs all name `extraB`
    CountVia = 28,
    Fits = 29,
    FitsVia = 30,
    OtherSide = 31,
    OtherSideVia = 32,
    GeneralCounter = 33,
    GeneralCounterVia = 34,
    ObjectCounter = 35,
    ObjectCounterVia = 36,
    RoomCounter = 37,
    RoomCounterVia = 38,
    ListWord = 39,
    Letter = 40,
    LetterVia = 41,
    Container = 43,
    ContainerVia = 44,
    Outermost = 45,
    OutermostVia = 46,
    RoomOf = 47,
    RoomOfVia = 48,
    // Four runs of 32 types, one for each attribute or array
    FirstAttribute = 64,
    FirstAttributeVia = 96,
    FirstArray = 128,
    FirstArrayVia = 160,
};

constexpr int typesPerRun = 32;
// Each array has a type of its own in a run, so the game can reach no more arrays than there are types.
static_assert(typesPerRun == maxArrays);

// A text code that names an object gives the type of its operand as a single character, counted from the
// blank: "&" for `Object`.
constexpr char typeLetter(OperandType type) {
    return static_cast<char>(' ' + toByte(type));
}
constexpr OperandType typeOfLetter(char letter) {
    return OperandType{toByte(letter - ' ')};
}

struct Operand {
    OperandType type = OperandType::Literal;
    Byte number = 0;
};

// The numbers that stand for something other than a stored variable or themselves.
enum class EngineConstant : Byte {
    FirstMovable = 1,
    LastMovable = 2,
    FirstScenery = 3,
    LastObject = 4,
    FirstRoom = 5,
    LastRoom = 6,
};
enum class LongintVariable : Byte { Turns = 1, TypedNumber = 2, TotalScore = 3, BaseScore = 4, Zero = 5 };
enum class ObjectVariable : Byte {
    Object1 = 1,
    Object2 = 2,
    Object3 = 3,
    Addressee = 4,
    It = 5,
    Enclosing = 6,
    Event = 7,
    Support = 8,
    Noted = 9,
};
enum class RoomVariable : Byte { Current = 1, Event = 2 };
constexpr Byte firstLocal = 255;        ///< byte, object and room variables: the locals count down from here
constexpr Byte ofTheCommand = 255;      ///< the command's preposition, verb word or list word
constexpr Byte particleOfCommand = 254; ///< among the prepositions
constexpr Byte directionBase = 32;      ///< the direction variables follow this number
constexpr Byte directionOfCommand = 33;

std::int32_t OperandValue(const World& world, Operand operand);

/// Returns false, and stores nothing, for a type that can only be read.
bool AssignOperand(World& world, Operand operand, std::int32_t value);

} // namespace kvz
