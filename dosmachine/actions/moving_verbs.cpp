/*
 * Moves the player between rooms and on or off objects that can be stood, sat or lain on. An exit
 * byte may stand for a room, a message, a piece of code, no exit or a locked one, and go() sorts
 * these out after checking support, darkness and doors. The player's position consists of the
 * current room, the support object and the posture register. Entering and getting on or up merely
 * choose or fill in the command and hand it to another verb. Refusals come before any change of
 * position.
 */
#include "dosmachine/actions/moving_verbs.hpp"

#include "dosmachine/world/changes.hpp"
#include "dosmachine/world/queries.hpp"

#include <optional>

namespace kvz::verbs {

namespace {

// Two exit values with a fixed meaning: 0 for no way at all, 255 for a way that is refused as
// locked even without a door object.
constexpr Byte noExit = 0;
constexpr Byte lockedExit = 255;

/// The shut passage that blocks an exit of the player's room; a locked one before any other.
ObjectId doorBefore(const World& world, Byte exit) {
    ObjectId door = noObject;
    // A passage belongs to the exit if it is in the current room and its extraB equals the exit's
    // value. The last shut one found is kept, but a locked one ends the search. With 12 closed, 15
    // locked and 20 closed, the result is 15, so a closed door cannot hide the locked one. Nothing
    // in the way gives noObject.
    for (const ObjectId object : world.ObjectFlags[ObjectFlag::Passage]) {
        const ObjectRecord& record = world.objects[object];
        if (exit == noExit || !world.movables().contains(object) || record.holder != world.CurrentRoom ||
            record.extraB != exit || !world.isShut(object))
            continue;
        door = object;
        if (record.state == State::Locked)
            break;
    }
    return door;
}

bool openOnTheWay(ActionContext& context, ObjectId door) {
    context.print(Message::OpeningDoorFirst);
    // The open verb works on the command's first object, so the door takes that place for the
    // duration of this call; the scoped value then puts the player's object back.
    const ScopedValue object(context.command.object1, door);
    context.code.ExecuteVerb(Verb::Open);
    return !context.world.aborted();
}

// Expects that go() has already marked the command as failed. The mark is lifted at the very end,
// so a door that stops the walk leaves it standing.
void walkTo(ActionContext& context, RoomId room, ObjectId door) {
    World& world = context.world;
    // As with every verb that runs another, only a refusal of that verb is a failure, not a stop in its code.
    if (door != noObject && !openOnTheWay(context, door))
        return;
    // A vehicle the player is on travels along; go() has already turned away anyone on another
    // kind of support.
    if (world.has(world.SupportObject, ObjectFlag::Vehicle))
        world.PlaceObject(world.SupportObject, room, Relation::Loose);
    world.CurrentRoom = room;
    // The room record has to be looked up again after the room number changes, before the look
    // verb describes the new place.
    world.FindRoomRecord();
    context.code.ExecuteVerb(Verb::Look);
    context.setFailed(false);
}

// Common to sitting, lying and standing, which differ in the posture and in the flag the target
// needs. A target in or on something else can be reached only from that thing: with a chair on a
// stage, the player must be on the stage first. The noted object is set to what holds the target
// before any refusal.
void PostureVerb(ActionContext& context, Posture posture, ObjectFlag suitable) {
    World& world = context.world;
    const ObjectId target = context.command.object1;
    const ObjectId support = world.SupportObject;
    const ObjectId base = world.notedObject = ContainerOf(world, target);

    if (!world.has(target, suitable)) {
        // The refusal is printed with the wanted posture in the register, and the scoped value
        // restores the real one on return. The support object is borrowed in the same way further
        // down.
        const ScopedValue wanted(world.reg(Register::Posture), toByte(posture));
        return context.refuse(Message::PostureImpossible);
    }
    if (support == target && world.posture() == posture)
        return context.refuse(Message::AlreadyInPosture);
    if (support != noObject && support != target && base == noObject)
        return context.refuse(Message::LeaveSupportFirst);
    if (base != noObject && base != support) {
        const ScopedValue wanted(world.SupportObject, target);
        return context.refuse(Message::TargetIsElsewhere);
    }

    // Has to happen while the old support is still known, before SupportObject changes to the
    // target.
    if (support != noObject)
        MarkSiblings(world, support);
    world.set(Register::Posture, posture);
    world.SupportObject = target;
    context.succeed(Message::PostureTaken);
}

/// How one best gets onto an object.
std::optional<Verb> postureVerbFor(const World& world, ObjectId object) {
    // The order is a preference: something that is both a seat and a bed is sat on, and a platform
    // is stood on whatever else it may be.
    if (world.has(object, ObjectFlag::Platform))
        return Verb::Stand;
    if (world.has(object, ObjectFlag::Seat))
        return Verb::Sit;
    if (world.has(object, ObjectFlag::Bed))
        return Verb::Lie;
    return std::nullopt;
}

} // namespace

void go(ActionContext& context) {
    World& world = context.world;
    if (world.SupportObject != noObject && !world.has(world.SupportObject, ObjectFlag::Vehicle))
        return context.refuse(Message::GetOffFirst);
    const Byte exit = world.currentRoom().exits[context.command.direction];
    // In the dark only a way into a lit room is open. Every other exit gets the same answer,
    // before anything is said about doors.
    if (IsDark(world) && (!world.isRoom(exit) || IsRoomDark(world, exit)))
        return context.refuse(Message::TooDarkToGo);

    const ObjectId door = world.notedObject = doorBefore(world, exit);
    if (exit == noExit)
        return context.refuse(Message::NoExit);
    if (exit == lockedExit || (door != noObject && world.objects[door].state == State::Locked))
        return context.refuse(Message::DoorIsLocked);

    // Failure is assumed up front and only a completed walk clears it, so an exit that merely
    // prints a message still counts as failed.
    context.setFailed(true);
    if (world.isRoom(exit))
        walkTo(context, exit, door);
    else if (world.isMessageExit(exit))
        context.print(world.messageExit(exit));
    else
        context.code.RunCode(world.codeExit(exit));
}

// Games rely on this: the two refusals of entering are no failure, and the rest of the chain runs.
void enter(ActionContext& context) {
    const World& world = context.world;
    CommandSlots& command = context.command;
    const ObjectId object = command.object1;
    if (world.has(object, ObjectFlag::Passage)) {
        // For a passage, extraB tells where it leads. The direction to that place is searched in
        // the current room and stored in the command, since go() works with a direction; 0 means
        // that there is none.
        command.direction = ExitDirectionTo(world, world.CurrentRoom, world.objects[object].extraB);
        if (command.direction == 0)
            context.print(Message::PassageLeadsNowhere);
        else
            context.code.ExecuteVerb(Verb::Go);
    } else if (world.has(object, ObjectFlag::Container) && postureVerbFor(world, object)) {
        context.code.ExecuteVerb(Verb::GetOn);
    } else {
        context.print(Message::CannotEnter);
    }
}

void sit(ActionContext& context) {
    PostureVerb(context, Posture::Sitting, ObjectFlag::Seat);
}

void lie(ActionContext& context) {
    PostureVerb(context, Posture::Lying, ObjectFlag::Bed);
}

void stand(ActionContext& context) {
    PostureVerb(context, Posture::Standing, ObjectFlag::Platform);
}

void getOn(ActionContext& context) {
    if (const std::optional<Verb> verb = postureVerbFor(context.world, context.command.object1))
        context.code.ExecuteVerb(*verb);
    else
        context.refuse(Message::CannotGetOn);
}

void getOff(ActionContext& context) {
    World& world = context.world;
    const ObjectId object = context.command.object1;
    // No object means getting off whatever the player is on. Another object is refused, with the
    // fitting preposition placed in the list buffer for the message.
    if (object != noObject && object != world.SupportObject) {
        context.lists.ListBuffer =
            world.has(context.command.prepDatObject, ObjectFlag::SaysIn) ? "in" : "auf";
        return context.refuse(Message::NotOnThat);
    }
    if (world.SupportObject == noObject)
        return context.refuse(Message::NotOnAnything);

    // Comes before the support changes, while SupportObject still names what the player is getting
    // off.
    context.succeed(Message::GotOff);
    const ObjectRecord& support = world.objects[world.SupportObject];
    // If the support itself is in or on something, the player ends up there: from a chair on a
    // stage, the first time leads to the stage, and the second to the floor. On the floor there
    // are no marked siblings left, so the whole LeftBehind set is emptied.
    if (support.relation != Relation::Loose && support.holder != withPlayer) {
        world.SupportObject = support.holder;
        MarkSiblings(world, world.SupportObject);
    } else {
        world.SupportObject = noObject;
        world.ObjectFlags.store(ObjectFlag::LeftBehind, {});
    }
}

void getUp(ActionContext& context) {
    if (context.world.SupportObject == noObject)
        return context.refuse(Message::NotOnAnything);
    // Fills in the object the player did not name, so that getOff and any code attached to that
    // verb see a complete command.
    context.command.object1 = context.world.SupportObject;
    context.code.ExecuteVerb(Verb::GetOff);
}

} // namespace kvz::verbs
