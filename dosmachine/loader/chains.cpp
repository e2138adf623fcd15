/*
 * Follows the links from record to record, first to prove that they end and then to derive each
 * object's group from them. The order matters: `findGroups` climbs the classes without a guard of
 * its own, so a circle that `checkChains` had not refused would keep it running for ever.
 */
#include "dosmachine/loader/chains.hpp"

#include "dosmachine/loader/reader.hpp"
#include "dosmachine/world/queries.hpp"

namespace kvz {

namespace {

// Follows the links from `start` until one is 0, and refuses the file when a link comes up twice:
// 3, 5, 3 fails at the second 3. A start of 0 passes at once.
template <typename Next>
void requireEnd(Byte start, Next next) {
    ByteSet passed;
    for (Byte link = start; link != 0; link = next(link)) {
        requireFormat(!passed.contains(link));
        passed.insert(link);
    }
}

} // namespace

void checkChains(const World& world) {
    for (const ObjectId object : world.objectsAndClasses()) {
        requireEnd(object, [&](ObjectId held) { return ContainerOf(world, held); });
        requireEnd(object, [&](ObjectId member) {
            // Comes before the record is indexed, so a class number outside the tables is refused
            // and not looked up.
            requireFormat(world.objectsAndClasses().contains(member));
            return world.objects[member].classObject;
        });
    }
    for (const RoomRecord& room : world.rooms) {
        requireEnd(room.parentRoom, [&](RoomId parent) {
            requireFormat(world.findRoom(parent) != nullptr);
            return world.roomOrLast(parent).parentRoom;
        });
    }
}

void findGroups(World& world) {
    for (const ObjectId number : world.allObjects()) {
        ObjectRecord& object = world.objects[number];
        // Climbs to the nearest class with an alternative name. If class 40 has none but its own
        // class 41 has one, the group is 41; if no class has one, it is `noObject`.
        object.group = object.classObject;
        while (object.group != noObject && world.objects[object.group].altName.empty())
            object.group = world.objects[object.group].classObject;
        if (object.group != noObject && object.nouns.empty() && object.adjectives.empty())
            world.AnonymousMembers.insert(number);
    }
}

} // namespace kvz
