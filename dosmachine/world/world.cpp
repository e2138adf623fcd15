/*
 * Changes flags and looks up rooms and counter ranges for a World, with a quiet fallback where a
 * number matches nothing.
 */
#include "dosmachine/world/world.hpp"

#include <algorithm>

namespace kvz {

void World::set(ObjectId object, ObjectFlag flag, bool member) {
    // A flag number outside the table finds no set, and the call changes nothing.
    if (ByteSet* members = ObjectFlags.find(flag))
        members->set(object, member);
}

void World::set(RoomId room, RoomFlag flag, bool member) {
    if (ByteSet* members = RoomFlags.find(flag))
        members->set(room, member);
}

const RoomRecord* World::findRoom(RoomId number) const {
    const auto found = std::ranges::find(rooms, number, &RoomRecord::number);
    return found == rooms.end() ? nullptr : &*found;
}

const RoomRecord& World::roomOrLast(RoomId number) const {
    const RoomRecord* room = findRoom(number);
    // With no rooms at all, last() yields the table's empty record, so the reference stays valid.
    return room != nullptr ? *room : rooms.last();
}

void World::FindRoomRecord() {
    // A room without a record leaves the previous one in place.
    if (const RoomRecord* room = findRoom(CurrentRoom))
        CurrentRoomRecord = room;
}

NumberRange World::countersInUse(CounterKind kind) const {
    switch (kind) {
    case CounterKind::Object: return movables();
    case CounterKind::Room: return {1, counts.rooms};
    default: return {1, counts.generalCounters};
    }
}

} // namespace kvz
