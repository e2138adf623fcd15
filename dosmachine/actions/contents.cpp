/*
 * Lists what objects hold, and brings hidden objects to light. DescribeContents walks down from an
 * object: each level goes through ListContents once per relation, then the walk enters the objects
 * held there. Both listing and revealing work on the formatter's shared lists, whose ListedObjects
 * remembers what has been named. The texts follow the lists, because they are printed only once
 * the list is ready.
 */
#include "dosmachine/actions/contents.hpp"

#include "dosmachine/actions/events.hpp"

namespace kvz {

namespace {

// The holder's own text comes first; the standard message stands in where neither the holder nor
// its classes have one.
struct Introduction {
    EventText own;
    Message standard;
};

Introduction introductionOf(Relation relation) {
    switch (relation) {
    case Relation::Worn: return {EventText::WornBy, Message::ContentsWorn};
    case Relation::In: return {EventText::Inside, Message::ContentsInside};
    case Relation::On: return {EventText::OnTop, Message::ContentsOnTop};
    default: return {EventText::Parts, Message::ContentsParts};
    }
}

// Worn things show only on a person open to view, and contents only if the holder is open to view
// or a container that is not shut. Parts always show.
bool showsWhatIs(const World& world, ObjectId object, Relation relation) {
    const bool openToView = world.has(object, ObjectFlag::OpenToView);
    switch (relation) {
    case Relation::Worn: return openToView && world.has(object, ObjectFlag::Person);
    case Relation::In:
        return openToView || (world.has(object, ObjectFlag::Container) && !world.isShut(object));
    case Relation::On: return world.has(object, ObjectFlag::Supporter);
    default: return true;
    }
}

/// `visited` ends the walk where bytecode has made objects hold each other.
bool describeDownward(ActionContext& context, ObjectId object, ByteSet& visited) {
    const World& world = context.world;
    visited.insert(object);
    // The operator |= calls its right side even when shown is already true; a short-circuiting ||
    // would stop the listing at the first find.
    bool shown = false;
    for (const Relation relation : {Relation::Worn, Relation::In, Relation::On, Relation::PartOf}) {
        if (showsWhatIs(world, object, relation))
            shown |= ListContents(context, object, relation, WhenEmpty::SayNothing);
    }
    for (const ObjectId held : world.movables()) {
        const ObjectRecord& record = world.objects[held];
        if (record.holder != object || record.relation == Relation::Loose || visited.contains(held))
            continue;
        // A shut box hides only what is in it: the walk still enters a tray on its lid, but not a
        // purse inside.
        if (record.relation != Relation::In || !world.isShut(object))
            shown |= describeDownward(context, held, visited);
    }
    return shown;
}

} // namespace

ByteSet listableAt(const World& world, Byte holder, Relation relation) {
    ByteSet objects;
    for (const ObjectId object : world.movables()) {
        if (world.IsPlacedAt(object, holder, relation) && !world.has(object, ObjectFlag::Unlisted) &&
            !world.has(object, ObjectFlag::Person))
            objects.insert(object);
    }
    return objects;
}

bool ListContents(ActionContext& context, ObjectId holder, Relation relation, WhenEmpty whenEmpty) {
    World& world = context.world;
    const ByteSet contents = listableAt(world, holder, relation);
    // True if at least one object is new. With contents {3, 5} and 3 already listed, the common
    // part {3} differs from {3, 5}, so there is something to list; with both listed, or with no
    // contents, the sides are equal.
    const bool anything = (contents & context.lists.ListedObjects) != contents;
    if (anything) {
        context.lists.ListObjects(contents, Case::Nominative);
    } else {
        context.lists.ListBuffer = nameOfNothing;
        world.set(Register::ListCount, 0);
    }

    // Set before either text is printed, so that it is in place for them.
    world.notedObject = holder;
    const Introduction introduction = introductionOf(relation);
    // Silence leaves only a mark in NothingShown. Otherwise showEventText prints as part of the
    // condition, and the standard message follows only if it found no text.
    if (!anything && whenEmpty == WhenEmpty::SayNothing)
        world.set(Register::NothingShown, true);
    else if (!showEventText(context, holder, introduction.own))
        context.print(introduction.standard);
    return anything;
}

bool RevealHidden(ActionContext& context, Relation relation) {
    World& world = context.world;
    const ObjectId cover = context.command.object1;
    // Forgets earlier listings, so that a find is reported even if the command has already named
    // it.
    context.lists.ListedObjects.clear();
    context.lists.ListBegin();
    for (const ObjectId object : world.allObjects()) {
        if (world.IsPlacedAt(object, cover, relation)) {
            // The find takes the cover's own place: a key under a rug in room 7 then lies in room
            // 7. A second search therefore does not find it again.
            world.PlaceObject(object, world.objects[cover].holder, world.objects[cover].relation);
            context.lists.ListAddIndefinite(object);
        }
    }
    context.lists.ListFinish(" und ");

    const bool anything = world.isSet(Register::ListCount);
    if (anything)
        context.print(Message::HiddenThingsFound);
    return anything;
}

bool DescribeContents(ActionContext& context, ObjectId object) {
    ByteSet visited;
    return describeDownward(context, object, visited);
}

} // namespace kvz
