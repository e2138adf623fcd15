/*
 * Evaluates the conditions that the bytecode's tests are made of, reading them from the same
 * BlockReader as the instructions. EvalConditionChain takes one condition after another and joins
 * the results; EvalCondition splits off the negation, and holdsTrue reads the operands and
 * decides. Since the reader's position is shared with the caller, operands must be read even when
 * the outcome no longer depends on them.
 */
#include "dosmachine/bytecode/conditions.hpp"

#include "dosmachine/bytecode/opcodes.hpp"
#include "dosmachine/world/queries.hpp"

#include <algorithm>

namespace kvz {

namespace {

bool compare(BlockReader& code, std::int32_t left) {
    const auto comparison = code.fetch<Comparison>();
    const std::int32_t right = code.fetchValue();
    switch (comparison) {
    case Comparison::Less: return left < right;
    case Comparison::Greater: return left > right;
    default: return left == right;
    }
}

bool isPlaced(BlockReader& code, const World& world, ObjectId object) {
    const Byte relation = code.FetchCodeByte();
    // Read even for the two special relations, which ignore it, so that the position moves past
    // the whole condition.
    const Byte holder = code.fetchNumber();
    switch (relation) {
    case placedPresent: return ObjectPresent(world, object);
    case placedNextRoom: return ObjectPresentNextRoom(world, object);
    default: return world.IsPlacedAt(object, holder, Relation{relation});
    }
}

// Climbs the classObject links until noObject, so the chain must not form a ring. The search
// begins at the object's class: if 12 has class 7 and 7 has class 3, then 12 is of class 7 and of
// class 3, but not of class 12.
bool isOfClass(const World& world, ObjectId object, ObjectId wanted) {
    for (ObjectId link = world.objects[object].classObject; link != noObject;
         link = world.objects[link].classObject) {
        if (link == wanted)
            return true;
    }
    return false;
}

bool hasAttribute(const ObjectRecord& object, Byte id) {
    return std::ranges::find(object.attributes, id, &Attribute::id) != object.attributes.end();
}

bool holdsTrue(ConditionCode condition, BlockReader& code, const World& world, RandomNumbers& random) {
    using enum ConditionCode;
    // An unknown code counts as false before any operand is read. Negation still applies to it: 0
    // gives false and 128 gives true.
    if (condition < Compare || condition > AlwaysToo)
        return false;

    // Every condition starts with a value, which for most is an object or a room.
    const std::int32_t value = code.fetchValue();
    // Objects and rooms are numbered by a byte. Compare, Positive, Chance and Immovable use the
    // full value instead.
    const Byte subject = toByte(value);
    const ObjectRecord& object = world.objects[subject];
    switch (condition) {
    case Compare: return compare(code, value);
    case Placed: return isPlaced(code, world, subject);
    case InState: return object.state == code.fetch<State>();
    case HasFlag: return world.has(subject, code.fetch<ObjectFlag>());
    case Positive: return value > 0;
    // The value is a percentage: 30 holds for draws from 0 to 29.
    case Chance: return random.below(100) < value;
    case RoomHasFlag: return world.has(subject, code.fetch<RoomFlag>());
    case OfClass: return isOfClass(world, subject, code.FetchCodeByte());
    case HasParentRoom: return world.roomOrLast(subject).parentRoom == code.FetchCodeByte();
    // Asks whether the second object is at the holder and in the relation of the first.
    case SamePlace: return world.IsPlacedAt(code.fetchNumber(), object.holder, object.relation);
    case SameRoom: return RoomOf(world, subject) == RoomOf(world, code.fetchNumber());
    case MetaVerb: return world.isMeta(Verb{subject});
    case HasAttribute: return hasAttribute(object, code.FetchCodeByte());
    case RoomLit: return !IsRoomDark(world, subject);
    // Object numbers up to counts.movables belong to the movable objects.
    case Immovable: return value > world.counts.movables;
    case Always:
    // The second operand has no influence but must be skipped, or the chain would take it for a
    // connector.
    case AlwaysToo: code.fetchOperand(); break;
    }
    return true;
}

bool EvalCondition(BlockReader& code, const World& world, RandomNumbers& random) {
    const Byte condition = code.FetchCodeByte();
    // The code 130 is 128 + 2: the remainder 2 selects Placed, and being at least 128 turns the
    // result round.
    return holdsTrue(ConditionCode{toByte(condition % negated)}, code, world, random) !=
           (condition >= negated);
}

} // namespace

bool EvalConditionChain(BlockReader& code, const World& world, RandomNumbers& random) {
    bool result = EvalCondition(code, world, random);
    for (Connector connector{}; (connector = code.fetch<Connector>()) != Connector::End;) {
        // Evaluated before it is joined, because && and || would otherwise skip the call and leave
        // its bytes unread. With true, false and false joined by "or" and then "and", the result
        // is (true or false) and false, thus false.
        const bool next = EvalCondition(code, world, random);
        result = connector == Connector::And ? result && next : result || next;
    }
    return result;
}

} // namespace kvz
