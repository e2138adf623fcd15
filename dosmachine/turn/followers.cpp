#include "dosmachine/turn/followers.hpp"

#include <initializer_list>
#include <utility>

namespace kvz {

namespace {

/// Added to the room flag of a scenery object that stands wherever the flag is not set.
constexpr Byte withoutFlag = 128;

/// The object remembers the room that it leaves in the field that named the room that it enters.
void followInto(RoomId room, ObjectRecord& object, std::initializer_list<Byte*> otherRooms) {
    for (Byte* other : otherRooms) {
        if (*other == room) {
            std::swap(*other, object.holder);
            return;
        }
    }
}

bool suitsRoom(const World& world, Byte flag) {
    return world.has(world.CurrentRoom, RoomFlag{toByte(flag % withoutFlag)}) == (flag < withoutFlag);
}

} // namespace

void moveFollowers(World& world) {
    const RoomId room = world.CurrentRoom;
    for (const ObjectId number : world.ObjectFlags[ObjectFlag::Passage]) {
        ObjectRecord& passage = world.objects[number];
        if (world.movables().contains(number))
            followInto(room, passage, {&passage.extraB});
    }
    for (const ObjectId number : world.scenery()) {
        ObjectRecord& object = world.objects[number];
        if (world.MultiRoomScenery.contains(number))
            followInto(room, object, {&object.extraA, &object.size, &object.extraB, &object.weight});
        else if (world.FlagRoomScenery.contains(number) && suitsRoom(world, object.extraA))
            object.holder = room;
    }
}

} // namespace kvz
