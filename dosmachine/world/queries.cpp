/*
 * Answers questions about place, presence, light, reach and score from the present state of the
 * world, without changing it. Most answers about objects come from climbing from an object to its
 * holder until something loose, the player or an obstacle is met. Presence and light depend on
 * each other, so presenceFrom leaves the light open, isDarkFrom uses that answer for lamps, and
 * isPresentFrom joins the two. The per-turn sets of forced objects override the place of an object
 * at each step of such a climb for presence.
 */
#include "dosmachine/world/queries.hpp"

#include <algorithm>
#include <optional>

namespace kvz {

namespace {

/// The answer for objects whose presence does not depend on their place.
std::optional<bool> fixedPresence(const World& world, ObjectId object) {
    // The order decides conflicts: an object that is forced both absent and present is absent.
    if (world.perTurn.ForcedAbsent.contains(object))
        return false;
    if (world.perTurn.ForcedPresent.contains(object) || world.perTurn.ForcedVisible.contains(object))
        return true;
    // The special numbers have no place in the world. "ich" and "du" are there at all times unless
    // forced absent; the quoted text, the number and "alles" are not.
    if (object >= firstSpecialObject)
        return object == speakerObject || object == playerObject;
    return std::nullopt;
}

// Being on, under or part of a shut object does not shut a thing in; only Relation::In does.
bool isShutIn(const World& world, const ObjectRecord& record) {
    return record.relation == Relation::In && world.isShut(record.holder);
}

// What someone wears counts as hidden just like the contents of a shut container, unless the
// holder is marked OpenToView.
bool isConcealedByHolder(const World& world, const ObjectRecord& record) {
    return (isShutIn(world, record) || record.relation == Relation::Worn) &&
           !world.has(record.holder, ObjectFlag::OpenToView);
}

// OpenToView has no influence here: things under or behind something stay hidden from the walks
// until their relation changes.
bool isTuckedAway(const ObjectRecord& record) {
    return record.relation == Relation::Under || record.relation == Relation::Behind;
}

// PresentIfLit marks things that lie open in the room and are there for the player only when there
// is light.
enum class Presence { Absent, Present, PresentIfLit };

/// Presence for a player who is in the given room. Light is left to the caller, since it depends on the
/// presence of lamps in its turn.
Presence presenceFrom(const World& world, ObjectId object, RoomId room) {
    // For a coin in an open box that lies in room 3, the first step moves on to the box, and the
    // second finds it loose in room 3 and gives PresentIfLit. Since each holder passes through the
    // same tests, a box that is forced absent takes its contents with it.
    for (int step = 0; step < maxHolderSteps; ++step) {
        if (const auto fixed = fixedPresence(world, object))
            return *fixed ? Presence::Present : Presence::Absent;
        const ObjectRecord& record = world.objects[object];
        // What the player has, and the object around the player, can be felt in the dark, so no
        // light is asked for.
        if (record.holder == withPlayer || object == world.EnclosingObject)
            return Presence::Present;
        // While something encloses the player, loose things in the room are outside it and count
        // as absent.
        if (record.relation == Relation::Loose)
            return record.holder == room && world.EnclosingObject == noObject ? Presence::PresentIfLit
                                                                              : Presence::Absent;
        // A shut container does not hide its contents from a player who is inside it, hence the
        // exception for the enclosing object.
        if ((isConcealedByHolder(world, record) && record.holder != world.EnclosingObject) ||
            isTuckedAway(record))
            break;
        object = record.holder;
    }
    return Presence::Absent;
}

template <typename IsThere>
bool anyLampBurns(const World& world, IsThere isThere) {
    for (const ObjectId lamp : world.ObjectFlags[ObjectFlag::Light]) {
        // Any state but Off counts as burning, so a lamp that cannot be switched and has
        // State::None gives light.
        if (world.allObjects().contains(lamp) && world.objects[lamp].state != State::Off && isThere(lamp))
            return true;
    }
    return false;
}

bool isDarkFrom(const World& world, RoomId room) {
    const bool needsLamp = world.EnclosingObject != noObject
                               ? world.has(world.EnclosingObject, ObjectFlag::Light)
                               : world.has(room, RoomFlag::Dark);
    // A lamp that is PresentIfLit counts as there, because it brings the light itself. Asking
    // isPresentFrom here would lead back to isDarkFrom without end.
    return needsLamp && !anyLampBurns(world, [&](ObjectId lamp) {
               return presenceFrom(world, lamp, room) != Presence::Absent;
           });
}

bool isPresentFrom(const World& world, ObjectId object, RoomId room) {
    const Presence presence = presenceFrom(world, object, room);
    return presence == Presence::Present || (presence == Presence::PresentIfLit && !isDarkFrom(world, room));
}

/// An object has one holder, so the only cycle that a walk downwards can meet leads through its start.
int weightInside(const World& world, ObjectId container, ObjectId start) {
    int total = 0;
    for (const ObjectId object : world.movables()) {
        const ObjectRecord& record = world.objects[object];
        // The holder of a loose object is a room number, which may equal the number of the
        // container, so the relation has to be tested too. A bag with a box of 5 that holds a
        // stone of 3 gives 8; the weight of the bag itself is not included.
        if (record.holder == container && record.relation != Relation::Loose && object != start)
            total += record.weight + weightInside(world, object, start);
    }
    return total;
}

std::string twoDigits(Byte number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

ObjectId ContainerOf(const World& world, ObjectId object) {
    const ObjectRecord& record = world.objects[object];
    return record.relation == Relation::Loose ? noObject : record.holder;
}

ObjectId OutermostContainer(const World& world, ObjectId object) {
    // In a cycle the walk ends at whichever object it has reached when the steps run out. RoomOf
    // then finds a relation other than Loose and gives 0.
    for (int step = 0; step < maxHolderSteps && ContainerOf(world, object) != noObject; ++step)
        object = ContainerOf(world, object);
    return object;
}

RoomId RoomOf(const World& world, ObjectId object) {
    const ObjectRecord& outermost = world.objects[OutermostContainer(world, object)];
    return outermost.relation == Relation::Loose ? outermost.holder : 0;
}

bool holds(const World& world, ObjectId container, ObjectId object) {
    for (int step = 0; step < maxHolderSteps; ++step) {
        // Climbs before comparing, so an object does not count as holding itself unless it is part
        // of a cycle.
        object = ContainerOf(world, object);
        if (object == noObject)
            break;
        if (object == container)
            return true;
    }
    return false;
}

int SumContainedWeight(const World& world, ObjectId object) {
    return weightInside(world, object, object);
}

bool ObjectPresent(const World& world, ObjectId object) {
    return isPresentFrom(world, object, world.CurrentRoom);
}

// Differs from presenceFrom in leaving out what the player carries: its holder is 0 and matches no
// room. IsRoomDark depends on this, as a lamp in the player's hand must not light a room
// elsewhere.
bool ObjectPresentFor(const World& world, ObjectId object, RoomId room) {
    for (int step = 0; step < maxHolderSteps; ++step) {
        if (const auto fixed = fixedPresence(world, object))
            return *fixed;
        const ObjectRecord& record = world.objects[object];
        if (record.relation == Relation::Loose)
            return record.holder == room && world.EnclosingObject == noObject;
        if (isConcealedByHolder(world, record) || isTuckedAway(record))
            break;
        object = record.holder;
    }
    return false;
}

bool ObjectPresentNextRoom(const World& world, ObjectId object) {
    if (object >= firstSpecialObject)
        return false;
    const RoomId room = RoomOf(world, object);
    const Table<Byte>& exits = world.currentRoom().exits;
    // The test for 0 keeps out what the player carries, which an exit entry of 0 would otherwise
    // match. The light is judged for the neighbouring room, but with the lamps that the player
    // carries, so these can reveal things in a dark room next door.
    return room != 0 && std::ranges::find(exits, room) != exits.end() && isPresentFrom(world, object, room);
}

bool ObjectVisible(const World& world, ObjectId object) {
    if (!ObjectPresent(world, object))
        return false;
    // A coin in an open bag that the player carries is present in the dark but not visible,
    // because its direct holder is the bag. Held in the hand, it is visible without light.
    return world.objects[object].holder == withPlayer || fixedPresence(world, object).has_value() ||
           !IsDark(world);
}

ObjectId SoleVisibleMember(const World& world, ObjectFlag flag) {
    ObjectId found = noObject;
    for (const ObjectId object : world.ObjectFlags[flag]) {
        // Goes by presence and not by ObjectVisible, so a carried object counts even in the dark.
        if (!world.movables().contains(object) || !ObjectPresent(world, object))
            continue;
        if (found != noObject)
            return noObject;
        found = object;
    }
    return found;
}

bool IsDark(const World& world) {
    return isDarkFrom(world, world.CurrentRoom);
}

bool IsRoomDark(const World& world, RoomId room) {
    // The player's own room needs the full test, which includes carried lamps and an object around
    // the player. For other rooms only lamps that are there count.
    if (room == world.CurrentRoom)
        return IsDark(world);
    return world.has(room, RoomFlag::Dark) &&
           !anyLampBurns(world, [&](ObjectId lamp) { return ObjectPresentFor(world, lamp, room); });
}

// The first obstacle on the way up through the holders decides, so a thing on a shelf that is out
// of reach is out of reach too. The room of a loose object is not compared; presence has to be
// asked for separately. A cycle ends as Distant.
Reach ReachKind(const World& world, ObjectId object) {
    for (int step = 0; step < maxHolderSteps; ++step) {
        // Stands before the test for ForcedVisible, so a mark as unreachable wins over being
        // forced visible.
        if (world.has(object, ObjectFlag::LeftBehind) || world.perTurn.Unreachable.contains(object))
            return Reach::Marked;
        if (world.perTurn.ForcedVisible.contains(object) || object > speakerObject)
            return Reach::Reachable;
        if (world.has(object, ObjectFlag::OutOfReach))
            return object > world.counts.objects ? Reach::DistantClass : Reach::Distant;
        const ObjectRecord& record = world.objects[object];
        if (record.relation == Relation::Loose || record.holder == withPlayer)
            return Reach::Reachable;
        // OpenToView is not considered: a thing in a shut glass case can be seen, yet is ShutAway.
        if (isShutIn(world, record))
            return Reach::ShutAway;
        // What the player wears has already been answered as Reachable above, so this is the
        // clothing of someone else.
        if (record.relation == Relation::Worn)
            return Reach::WornBySomeone;
        object = record.holder;
    }
    return Reach::Distant;
}

RoomId RoomExit(const World& world, RoomId room, Direction direction) {
    if (!world.isRoom(room))
        return 0;
    const Byte exit = world.roomOrLast(room).exits[direction];
    return world.isRoom(exit) ? exit : 0;
}

// If several exits lead to the target, the first in the order of `directions()` is given.
Direction ExitDirectionTo(const World& world, RoomId room, RoomId target) {
    const RoomRecord& record = world.roomOrLast(room);
    for (const Direction direction : world.directions()) {
        if (record.exits[direction] == target)
            return direction;
    }
    return 0;
}

std::int32_t TotalScore(const World& world) {
    // Summed in 64 bits, so that large counters cannot overflow on the way; only the result is cut
    // to 32 bits.
    std::int64_t score = world.BaseScore;
    for (const CounterKind kind : counterKinds) {
        for (const Byte counter : world.countersInUse(kind))
            score += world.counters(kind)[counter];
    }
    return static_cast<std::int32_t>(score);
}

// Pads both parts to two digits: 9 and 5 give "09:05".
std::string FormatClock(const World& world) {
    return twoDigits(world.reg(Register::Hours)) + ":" + twoDigits(world.reg(Register::Minutes));
}

std::string LocationTitle(const World& world) {
    if (world.EnclosingObject == noObject)
        return world.currentRoom().name;
    return "In " + ObjectRefCode('b', world.EnclosingObject, Case::Dative);
}

std::string PlaceSuffix(const World& world) {
    // When the support is also what encloses the player, LocationTitle has already named it, and
    // the suffix would repeat it.
    if (world.SupportObject == noObject || world.SupportObject == world.EnclosingObject)
        return {};
    return " (/i " + ObjectRefCode('b', world.SupportObject, Case::Dative) + ")";
}

} // namespace kvz
