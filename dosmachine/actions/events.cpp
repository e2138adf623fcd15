/*
 * Finds the code and texts that belong to an object or a room, going from the specific to the
 * general: from an object to its classes, from a room to its parents. Code blocks add up along the
 * way, while for a text the first one found wins.
 */
#include "dosmachine/actions/events.hpp"

namespace kvz {

bool runEventBlocks(ActionContext& context, ObjectId object, Event event) {
    World& world = context.world;
    world.eventObject = object;
    bool any = false;
    // The object's own block runs before those of its classes. eventObject stays the object
    // itself, so class code can tell for whom it runs.
    for (ObjectId owner = object; owner != noObject; owner = world.objects[owner].classObject) {
        if (const CodeBlock& block = world.objects[owner].block(event); !block.empty()) {
            any = true;
            context.code.RunCode(block);
        }
        if (world.aborted())
            break;
    }
    return any;
}

void runRoomBlocks(ActionContext& context, CodeBlock RoomRecord::*block) {
    World& world = context.world;
    // Read anew at each call: if the verb has moved the player, the after blocks are those of the
    // new room.
    world.eventRoom = world.CurrentRoom;
    for (const RoomRecord* room = world.CurrentRoomRecord; room != nullptr; room = parentOf(world, *room))
        context.code.RunCode(room->*block);
}

MessageRef FindEvent(World& world, ObjectId object, EventText text) {
    world.eventObject = object;
    const ObjectRecord* owner = &world.objects[object];
    // Number 0 means no text. If the whole chain has none, the result still has number 0, which
    // callers must check.
    while (owner->text(text).number == 0 && owner->classObject != noObject)
        owner = &world.objects[owner->classObject];
    return owner->text(text);
}

void ShowEvent(ActionContext& context, MessageRef event) {
    // In this group the number is an index into the subroutines and not a message.
    if (event.group == machineGroup)
        context.code.RunCode(context.world.SubroutineList[event.number]);
    else
        context.print(event);
}

bool showEventText(ActionContext& context, ObjectId object, EventText text) {
    const MessageRef event = FindEvent(context.world, object, text);
    if (event.number != 0)
        ShowEvent(context, event);
    return event.number != 0;
}

const RoomRecord* parentOf(const World& world, const RoomRecord& room) {
    return room.parentRoom == 0 ? nullptr : world.findRoom(room.parentRoom);
}

} // namespace kvz
