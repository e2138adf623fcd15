/*
 * Updates state that follows from other state or waits to be applied: the enclosing container,
 * marks on objects and rooms, the clock, the list word and the point of view.
 * `FindEnclosingObject` and `TakeActorView` share one walk along the holders, from the inside
 * outwards. The walks are bounded by `maxHolderSteps`, so they end even if holders form a circle.
 */
#include "dosmachine/world/changes.hpp"

#include "dosmachine/world/queries.hpp"

#include <utility>

namespace kvz {

namespace {

constexpr int minutesPerHour = 60;
constexpr int hoursPerDay = 24;

// Yields the innermost shut container, beginning with the object itself, or `noObject` if the
// chain ends first.
ObjectId enclosingObjectOf(const World& world, ObjectId object) {
    for (int step = 0; step < maxHolderSteps && object != noObject; ++step) {
        if (world.has(object, ObjectFlag::Container) && world.isShut(object))
            return object;
        if (world.objects[object].relation == Relation::Loose || object > speakerObject)
            break;
        object = world.objects[object].holder;
    }
    return noObject;
}

} // namespace

void FindEnclosingObject(World& world, ObjectId support) {
    world.EnclosingObject = enclosingObjectOf(world, support);
}

void MarkSiblings(World& world, ObjectId object) {
    for (int step = 0; step < maxHolderSteps; ++step) {
        const ObjectRecord& record = world.objects[object];
        for (const ObjectId other : world.allObjects()) {
            // For a coin in a box on a table, the first round marks the other things in the box
            // and the box itself, the second those on the table and the table. The coin is not
            // marked.
            if (other != object && world.IsPlacedAt(other, record.holder, record.relation))
                world.set(other, ObjectFlag::LeftBehind);
        }
        if (record.relation == Relation::Loose)
            return;
        object = record.holder;
        world.set(object, ObjectFlag::LeftBehind);
    }
}

void MarkHandledAndVisited(World& world) {
    // The exchange empties the pending field, so each mark is applied once.
    if (const ObjectId object = std::exchange(world.PendingHandled, noObject); object != noObject)
        world.set(object, ObjectFlag::Handled);
    if (const RoomId room = std::exchange(world.PendingVisited, 0); room != 0)
        world.set(room, RoomFlag::Visited);
}

void AdvanceClock(World& world, Byte hours, Byte minutes) {
    Byte& hour = world.reg(Register::Hours);
    Byte& minute = world.reg(Register::Minutes);
    hour += hours;
    minute += minutes;
    // There is one carry at most: 23:50 and 25 minutes make 75, hence 0:15. A valid time stays
    // valid if at most 23 hours and 60 minutes are added.
    if (minute >= minutesPerHour) {
        minute -= minutesPerHour;
        ++hour;
    }
    if (hour >= hoursPerDay)
        hour -= hoursPerDay;
}

void MatchListWord(World& world) {
    const std::string& word = world.words.current();
    const Table<std::string>& listWords = world.lexicon.ListWords;
    // One past the end stands for an unknown word, so 4 with three list words. An empty word gives
    // 0, and of equal entries the last wins.
    int index = listWords.size() + 1;
    for (const Byte entry : listWords.numbers()) {
        if (listWords[entry] == word)
            index = entry;
    }
    world.words.ListWordIndex = word.empty() ? 0 : toByte(index);
    world.set(Register::WordLength, word.size());
}

PointOfView TakeActorView(World& world, ObjectId character) {
    const PointOfView former{world.CurrentRoom, world.SupportObject, world.EnclosingObject};
    world.CurrentRoom = RoomOf(world, character);
    world.SupportObject = ContainerOf(world, character);
    world.EnclosingObject = enclosingObjectOf(world, world.SupportObject);
    return former;
}

void RestoreActorView(World& world, PointOfView view) {
    world.CurrentRoom = view.room;
    world.SupportObject = view.support;
    world.EnclosingObject = view.enclosing;
}

} // namespace kvz
