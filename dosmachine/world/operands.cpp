/*
 * Reads and writes the game's values through (type, number) pairs. Both directions start by
 * turning an operand that goes via a variable into a direct one. They then try the cases in the
 * same order: bytes with a fixed place in memory, attributes, arrays, and last a switch over the
 * remaining types. Several number ranges are shared between constants and variables, so small
 * helpers decide whether a number stands for itself, for a stored variable or for a live field of
 * the current command. A live field takes precedence over the table entry of the same number, and
 * reader and writer must agree on this.
 */
#include "dosmachine/world/operands.hpp"

#include "dosmachine/world/queries.hpp"

namespace kvz {

namespace {

/// The number, counted from 1, of the attribute or array that a type of a run names; 0 outside the run.
int placeInRun(OperandType type, OperandType first) {
    // Type 66 counted from 64 gives 3, the third attribute. Type 96 counted from 64 gives 33,
    // which is past the run and so becomes 0. Callers use 0 as "not in this run", which is why
    // places count from 1.
    const int place = toByte(type) - toByte(first) + 1;
    return place >= 1 && place <= typesPerRun ? place : 0;
}

/// Turns an operand that goes via a variable into the direct one that it stands for at the moment.
Operand resolved(const World& world, Operand operand) {
    using enum OperandType;
    // Relies on the numbering of OperandType: a `Via` type lies one above its direct partner, or
    // 32 above it in the runs. StateVia (22) with number 1 becomes State (21) with the object now
    // in Object1 as its number. The variable is itself a direct type, so the nested OperandValue
    // goes no deeper than one level. Renumbering the enum breaks this.
    const auto via = [&](OperandType variable, int typesBack) {
        return Operand{OperandType{toByte(toByte(operand.type) - typesBack)},
                       toByte(OperandValue(world, {variable, operand.number}))};
    };
    // The kind of variable depends on what the number of the direct type means: an object for
    // properties and places, a byte for indexes, a room for room counters.
    switch (operand.type) {
    case StateVia:
    case WeightVia:
    case SizeVia:
    case CountVia:
    case FitsVia:
    case OtherSideVia:
    case ObjectCounterVia:
    case ContainerVia:
    case OutermostVia:
    case RoomOfVia: return via(ObjectVariable, 1);
    case GeneralCounterVia:
    case LetterVia: return via(ByteVariable, 1);
    case RoomCounterVia: return via(RoomVariable, 1);
    default: break;
    }
    // Attribute types name an object in their number and array types an index, hence the different
    // variables. Type 98 with an object variable becomes type 66, attribute 3 of that object.
    if (placeInRun(operand.type, FirstAttributeVia) != 0)
        return via(ObjectVariable, typesPerRun);
    if (placeInRun(operand.type, FirstArrayVia) != 0)
        return via(ByteVariable, typesPerRun);
    return operand;
}

// The next four serve reading and writing alike: `AnyWorld` is `World` with or without `const`.

template <typename AnyWorld, typename Stored>
auto& localOrStored(AnyWorld& world, Stored& stored, Byte number) {
    // Number 255 is local 0, 254 is local 1, and so on down. As soon as the distance reaches the
    // number of locals, the number means the stored variable again, so each further local hides
    // one more stored variable at the top of the range.
    const std::size_t local = firstLocal - number;
    return local < world.variables.locals.size() ? world.variables.locals[local] : stored[number];
}

// The named numbers lead straight to the fields that the rest of the machine uses, so an
// assignment takes effect there at once and no copy has to be kept in step. The table entries of
// these numbers are not reached from here.
template <typename AnyWorld>
auto& objectVariable(AnyWorld& world, Byte number) {
    switch (ObjectVariable{number}) {
    case ObjectVariable::Object1: return world.command.object1;
    case ObjectVariable::Object2: return world.command.object2;
    case ObjectVariable::Object3: return world.command.object3;
    case ObjectVariable::Addressee: return world.command.addressee;
    case ObjectVariable::It: return world.ItObject;
    case ObjectVariable::Enclosing: return world.EnclosingObject;
    case ObjectVariable::Event: return world.eventObject;
    case ObjectVariable::Support: return world.SupportObject;
    case ObjectVariable::Noted: return world.notedObject;
    }
    return localOrStored(world, world.variables.ObjectVariables, number);
}

// Works as objectVariable does: assigning variable 1 changes the player's current room itself.
template <typename AnyWorld>
auto& roomVariable(AnyWorld& world, Byte number) {
    switch (RoomVariable{number}) {
    case RoomVariable::Current: return world.CurrentRoom;
    case RoomVariable::Event: return world.eventRoom;
    }
    return localOrStored(world, world.variables.RoomVariables, number);
}

/// The byte behind an operand that is nothing but a name for it; none for any other operand.
template <typename AnyWorld>
auto* plainByte(AnyWorld& world, Operand operand) {
    // The record is looked up before the type is known, so the table of objects has to accept any
    // byte as an index, even when the number names a variable or a room.
    auto& object = world.objects[operand.number];
    switch (operand.type) {
    case OperandType::ByteVariable: return &localOrStored(world, world.variables.bytes, operand.number);
    case OperandType::ObjectVariable: return &objectVariable(world, operand.number);
    case OperandType::RoomVariable: return &roomVariable(world, operand.number);
    case OperandType::Weight: return &object.weight;
    case OperandType::Size: return &object.size;
    case OperandType::Count:
    case OperandType::Fits:
    case OperandType::OtherSide: return &object.extraB;
    // A null pointer of the same type as the other branches return, with or without `const`, as
    // the deduced return type demands.
    default: return decltype(&object.size){};
    }
}

// With 40 movables, FirstScenery gives 41: scenery is numbered directly after the movable objects.
// Numbers without a name give 0.
std::int32_t engineConstant(const World& world, EngineConstant constant) {
    switch (constant) {
    case EngineConstant::FirstMovable:
    case EngineConstant::FirstRoom: return 1;
    case EngineConstant::LastMovable: return world.counts.movables;
    case EngineConstant::FirstScenery: return world.counts.movables + 1;
    case EngineConstant::LastObject: return world.counts.objects;
    case EngineConstant::LastRoom: return world.counts.rooms;
    }
    return 0;
}

// Named numbers are read from the live values and not from the table, so TotalScore is summed
// afresh at each reading and Zero gives 0 whatever was stored under it.
std::int32_t longintValue(const World& world, Byte number) {
    switch (LongintVariable{number}) {
    case LongintVariable::Turns: return world.TurnCounter;
    case LongintVariable::TypedNumber: return world.command.typedNumber;
    case LongintVariable::TotalScore: return TotalScore(world);
    case LongintVariable::BaseScore: return world.BaseScore;
    case LongintVariable::Zero: return 0;
    }
    return world.variables.LongintVariables[number];
}

// The table takes the value in every case, and the live counterpart is updated as well where there
// is one. A value stored under TotalScore or Zero stays in the table but is not what longintValue
// gives back. Turns are cut to 16 bits: 40000 becomes -25536, and that is what a later reading
// returns.
void assignLongint(World& world, Byte number, std::int32_t value) {
    world.variables.LongintVariables[number] = value;
    switch (LongintVariable{number}) {
    case LongintVariable::Turns: world.TurnCounter = static_cast<std::int16_t>(value); break;
    case LongintVariable::TypedNumber: world.command.typedNumber = value; break;
    case LongintVariable::BaseScore: world.BaseScore = value; break;
    default: break;
    }
}

// The first verb variable is the verb of the command itself and lives there, not in VerbVariables.
constexpr Byte verbOfCommand = 1;

/// The verb variables follow the verbs. Gives 0 for a number that is a verb itself.
Byte verbVariable(const World& world, Byte number) {
    // With 60 verbs, number 61 is variable 1 and number 62 is variable 2. A number beyond the last
    // variable also gives 0, so verbValue returns it unchanged and assignVerb ignores it.
    const int variable = number - world.verbs.size();
    return variable >= 1 && variable <= world.counts.verbVariables ? variable : 0;
}

Byte verbValue(const World& world, Byte number) {
    const Byte variable = verbVariable(world, number);
    if (variable == verbOfCommand)
        return toByte(world.command.verbNumber);
    return variable != 0 ? world.variables.VerbVariables[variable] : number;
}

// Assigning to a number that is a verb does nothing, since a constant has no storage.
void assignVerb(World& world, Byte number, Byte value) {
    const Byte variable = verbVariable(world, number);
    if (variable == verbOfCommand)
        world.command.verbNumber = Verb{value};
    else if (variable != 0)
        world.variables.VerbVariables[variable] = value;
}

// Numbers up to the count of symbols stand for themselves. With 20 symbols, number 23 reads
// variable 3.
Byte symbolValue(const World& world, Byte number) {
    return number > world.counts.symbols ? world.variables.symbols[number - world.counts.symbols] : number;
}

void assignSymbol(World& world, Byte number, Byte value) {
    if (number > world.counts.symbols)
        world.variables.symbols[number - world.counts.symbols] = value;
}

// Numbers below 32 are directions and stand for themselves. 33 is the direction of the command,
// which would otherwise be entry 1 of the table, and 34 reads entry 2. The command has to be
// tested first because 33 also satisfies the range test below.
Byte directionValue(const World& world, Byte number) {
    if (number == directionOfCommand)
        return world.command.direction;
    return number >= directionBase ? world.variables.DirectionVariables[number - directionBase] : number;
}

void assignDirection(World& world, Byte number, Byte value) {
    if (number == directionOfCommand)
        world.command.direction = value;
    else if (number > directionOfCommand)
        world.variables.DirectionVariables[number - directionBase] = value;
}

// Just two numbers are variables here, 255 for the preposition of the command and 254 for its
// particle. All others are constants, and assignPreposition drops values meant for them.
Byte prepositionValue(const World& world, Byte number) {
    if (number == ofTheCommand)
        return toByte(world.command.preposition);
    return number == particleOfCommand ? toByte(world.command.particle) : number;
}

void assignPreposition(World& world, Byte number, Byte value) {
    if (number == ofTheCommand)
        world.command.preposition = Preposition{value};
    else if (number == particleOfCommand)
        world.command.particle = Preposition{value};
}

// Letters count from 1, and place 0 asks for the length. For "nord", place 0 gives 4, place 1
// gives the "n" and place 5 gives 0, so bytecode can loop until it meets 0.
Byte letterOfWord(const std::string& word, Byte place) {
    if (place == 0)
        return toByte(word.size());
    return place <= word.size() ? byteOf(word[place - 1]) : 0;
}

// An object lists its attributes by id. One that it does not list reads as 0, and if an id occurs
// twice, the last entry counts.
Byte attributeValue(const ObjectRecord& object, int id) {
    Byte value = 0;
    for (const Attribute& attribute : object.attributes) {
        if (attribute.id == id)
            value = attribute.value;
    }
    return value;
}

// Changes entries that exist but adds none: a value for an attribute that the object lacks is
// dropped, and it goes on reading as 0.
void assignAttribute(ObjectRecord& object, int id, Byte value) {
    for (Attribute& attribute : object.attributes) {
        if (attribute.id == id)
            attribute.value = value;
    }
}

} // namespace

std::int32_t OperandValue(const World& world, Operand operand) {
    const auto [type, number] = resolved(world, operand);
    // Has to come before plainByte, which would return the byte stored under this number instead
    // of the present state of the light.
    if (type == OperandType::ByteVariable && Register{number} == Register::Lit)
        return IsDark(world) ? 0 : 1;
    if (const Byte* stored = plainByte(world, {type, number}))
        return *stored;
    if (const int id = placeInRun(type, OperandType::FirstAttribute))
        return attributeValue(world.objects[number], id);
    if (const int array = placeInRun(type, OperandType::FirstArray))
        return world.variables.arrays[array].ArrayGetByte(number);

    switch (type) {
    case OperandType::EngineConstant: return engineConstant(world, EngineConstant{number});
    case OperandType::LongintVariable: return longintValue(world, number);
    case OperandType::LongintConstant: return world.variables.LongintConstants[number];
    // "ich" as a constant is read as "du", 250 as 251, so both compare equal to the player. A
    // value that comes from an object variable is not converted.
    case OperandType::Object: return number == speakerObject ? playerObject : number;
    case OperandType::Verb: return verbValue(world, number);
    case OperandType::Symbol: return symbolValue(world, number);
    case OperandType::Direction: return directionValue(world, number);
    case OperandType::Preposition: return prepositionValue(world, number);
    case OperandType::VerbWord: return number == ofTheCommand ? world.command.verbWord : number;
    case OperandType::State: return toByte(world.objects[number].state);
    case OperandType::GeneralCounter: return world.counters(CounterKind::General)[number];
    case OperandType::ObjectCounter: return world.counters(CounterKind::Object)[number];
    case OperandType::RoomCounter: return world.counters(CounterKind::Room)[number];
    case OperandType::ListWord: return number == ofTheCommand ? world.words.ListWordIndex : number;
    case OperandType::Letter: return letterOfWord(world.words.current(), number);
    case OperandType::Container: return ContainerOf(world, number);
    case OperandType::Outermost: return OutermostContainer(world, number);
    case OperandType::RoomOf: return RoomOf(world, number);
    // Literals, rooms and types without a name are their own value.
    default: return number;
    }
}

// Only longint variables receive the full value; the other types get it reduced to a byte. True
// means that the type can be written to, not that something was stored: a constant verb, a missing
// attribute or an array that is not found takes the value without effect and still gives true.
bool AssignOperand(World& world, Operand operand, std::int32_t value) {
    const auto [type, number] = resolved(world, operand);
    const Byte low = toByte(value);
    if (Byte* stored = plainByte(world, {type, number})) {
        *stored = low;
        return true;
    }
    if (const int id = placeInRun(type, OperandType::FirstAttribute)) {
        assignAttribute(world.objects[number], id, low);
        return true;
    }
    if (const int array = placeInRun(type, OperandType::FirstArray)) {
        if (ArrayDescriptor* descriptor = world.variables.arrays.find(array))
            descriptor->ArraySetByte(number, low);
        return true;
    }

    switch (type) {
    case OperandType::LongintVariable: assignLongint(world, number, value); break;
    case OperandType::Verb: assignVerb(world, number, low); break;
    case OperandType::Symbol: assignSymbol(world, number, low); break;
    case OperandType::Direction: assignDirection(world, number, low); break;
    // Accepted without storing anything, so that the caller does not take it for a type that can
    // only be read.
    case OperandType::SplitStore: break;
    case OperandType::Preposition: assignPreposition(world, number, low); break;
    case OperandType::VerbWord:
        if (number == ofTheCommand)
            world.command.verbWord = low;
        break;
    case OperandType::State: world.objects[number].state = State{low}; break;
    case OperandType::GeneralCounter: world.counters(CounterKind::General).store(number, low); break;
    case OperandType::ObjectCounter: world.counters(CounterKind::Object).store(number, low); break;
    case OperandType::RoomCounter: world.counters(CounterKind::Room).store(number, low); break;
    // Reached by constants and by computed values such as Container or RoomOf, which change only
    // when the holder or relation of an object does.
    default: return false;
    }
    return true;
}

} // namespace kvz
