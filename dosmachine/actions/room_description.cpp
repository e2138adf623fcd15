/*
 * Builds the description of the player's place from independent passes, each ending its own
 * paragraph. After the title and the room's or enclosing object's text come objects with a
 * presence text, the remaining objects as a list, the contents of what lies about, the player's
 * support and lastly persons. The passes share the set of listed objects, which is cleared before
 * the first and after the last. Darkness replaces the whole description with one message.
 */
#include "dosmachine/actions/room_description.hpp"

#include "dosmachine/actions/contents.hpp"
#include "dosmachine/actions/events.hpp"
#include "dosmachine/world/queries.hpp"

namespace kvz {

namespace {

/// From this style on, a full description goes without its title.
constexpr Byte firstStyleWithoutTitle = 4;

void endParagraph(ActionContext& context) {
    context.screen.output.EndParagraph();
}

// The highlighting codes enclose only the name, so the suffix for the player's place stays in
// normal type.
std::string title(const World& world) {
    const std::string name = LocationTitle(world);
    return (world.has(TitleBit::Highlighted) ? "/f" + name + "/n" : name) + PlaceSuffix(world);
}

// Verbose mode gives the full text each time, and a mode that is neither brief nor verbose gives
// the title alone. Brief mode is satisfied with the title if the room has been visited, is not
// flagged to be described each time and the player did not ask to look.
bool titleIsEnough(const World& world) {
    if (world.descriptionMode() != DescriptionMode::Brief)
        return world.descriptionMode() != DescriptionMode::Verbose;
    return world.has(world.CurrentRoom, RoomFlag::Visited) &&
           !world.has(world.CurrentRoom, RoomFlag::AlwaysDescribed) && !world.command.ExplicitLook;
}

void printHeading(ActionContext& context) {
    if (context.world.reg(Register::TitleStyle) >= firstStyleWithoutTitle)
        return;
    context.formatter.PrintText(title(context.world));
    if (context.world.has(TitleBit::OwnParagraph))
        endParagraph(context);
    else
        context.screen.output.EndLine();
}

// Takes the first description found in the room or up its chain of classes; number 0 means that a
// level has none. If the chain ends without one, nothing is printed.
void printRoomText(ActionContext& context) {
    World& world = context.world;
    const RoomId room = world.eventRoom = world.CurrentRoom;
    const RoomRecord* owner = world.CurrentRoomRecord;
    while (owner != nullptr && owner->description.number == 0)
        owner = parentOf(world, *owner);
    if (owner != nullptr) {
        ShowEvent(context, owner->description);
        endParagraph(context);
    }
    // A description in group 0 runs a subroutine, which may change the current room. The number
    // saved at the start is put back and its record looked up again, so the later passes describe
    // the same room. It is also noted as visited here, which a title alone does not do.
    world.CurrentRoom = world.PendingVisited = room;
    world.FindRoomRecord();
}

void printEnclosureText(ActionContext& context) {
    World& world = context.world;
    // The noted object is set before any text is printed, so that the text can refer to it.
    // Without a text of its own or from a class, the enclosure gets the standard message.
    world.notedObject = world.EnclosingObject;
    const MessageRef text = FindEvent(world, world.EnclosingObject, EventText::FromWithin);
    context.print(text.isSet() ? text : Message::InsideClosedContainer);
    endParagraph(context);
}

/// A present thing that is not with the player.
bool liesAbout(const World& world, ObjectId object) {
    return ObjectPresent(world, object) && RoomOf(world, object) != withPlayer &&
           !world.has(object, ObjectFlag::Person);
}

/// Returns whether there was any.
bool describeObjectsWithOwnText(ActionContext& context) {
    World& world = context.world;
    bool any = false;
    for (const ObjectId object : world.movables()) {
        // A presence text usually tells of the original position, so it lapses once the object has
        // been handled, unless a flag keeps it.
        const bool outdated =
            world.has(object, ObjectFlag::Handled) && !world.has(object, ObjectFlag::KeepsPresenceText);
        // showEventText must stay last: it prints as it tests, and the conditions before it keep
        // it from doing so for objects that are to be skipped.
        if (!liesAbout(world, object) || outdated || object == world.EnclosingObject ||
            !showEventText(context, object, EventText::Presence))
            continue;
        any = true;
        context.lists.ListedObjects.insert(object);
        DescribeContents(context, object);
        endParagraph(context);
    }
    return any;
}

void listOtherObjects(ActionContext& context, Message introduction) {
    const World& world = context.world;
    // Inside an enclosing object only its contents are around the player; otherwise it is what
    // lies loose in the room.
    const ByteSet around = world.EnclosingObject == noObject
                               ? listableAt(world, world.CurrentRoom, Relation::Loose)
                               : listableAt(world, world.EnclosingObject, Relation::In);
    ByteSet present;
    for (const ObjectId object : around)
        present.set(object, ObjectPresent(world, object));

    context.lists.ListObjects(present, Case::Nominative);
    // The count is known only after ListObjects has run, and an empty list gets neither
    // introduction nor paragraph.
    if (world.isSet(Register::ListCount)) {
        context.print(introduction);
        endParagraph(context);
    }
}

// Runs after the list so that the objects themselves are named before their contents. All contents
// share one paragraph, which is ended only if something was printed.
void describeTheirContents(ActionContext& context) {
    bool any = false;
    for (const ObjectId object : context.world.movables()) {
        if (liesAbout(context.world, object))
            any |= DescribeContents(context, object);
    }
    if (any)
        endParagraph(context);
}

void describePersons(ActionContext& context) {
    World& world = context.world;
    // Goes through all objects, not just the movable ones, because a person may have a number
    // above that range. Only persons directly in the room count, not those in or on something.
    for (const ObjectId person : world.allObjects()) {
        if (!world.IsPlacedAt(person, world.CurrentRoom, Relation::Loose) ||
            !world.has(person, ObjectFlag::Person) || !ObjectPresent(world, person))
            continue;
        world.notedObject = person;
        context.lists.ListedObjects.insert(person);
        if (!showEventText(context, person, EventText::Presence))
            context.print(Message::PersonIsHere);
        DescribeContents(context, person);
        endParagraph(context);
    }
}

} // namespace

void DescribeRoom(ActionContext& context) {
    World& world = context.world;
    // The record is refreshed first, because the title and room text depend on it and the current
    // room may have been changed by whoever calls this.
    world.FindRoomRecord();
    world.set(Register::ListStyle, 0);
    if (IsDark(world))
        return context.print(Message::Darkness);

    if (titleIsEnough(world)) {
        context.formatter.PrintText(title(world) + "/#");
    } else {
        printHeading(context);
        if (world.EnclosingObject == noObject)
            printRoomText(context);
        else
            printEnclosureText(context);
    }

    context.lists.ListedObjects.clear();
    // The result chooses the wording of the next pass: after objects with their own text, the list
    // is introduced as further ones.
    const bool someDescribed = describeObjectsWithOwnText(context);
    listOtherObjects(context, someDescribed ? Message::MoreObjectsHere : Message::ObjectsHere);
    describeTheirContents(context);
    // Left out when the support is also the enclosure, which has already been dealt with above.
    if (world.SupportObject != noObject && world.SupportObject != world.EnclosingObject)
        context.print(Message::PlayerIsOnSupport);
    describePersons(context);
    context.lists.ListedObjects.clear();
}

} // namespace kvz
