/*
 * Moves objects between the player, the room and other objects, and adjusts the registers that
 * hold the player's load. Taking and putting first run through a list of reasons against it; the
 * first that applies becomes the refusal, and nothing has moved by then. Putting and taking from
 * something are built on the drop and take verbs, run through the code interpreter. Besides the
 * load, the free room of a container or supporter is kept in its extraA field, which shrinks on
 * putting and grows on taking.
 */
#include "dosmachine/actions/handling_verbs.hpp"

#include "dosmachine/actions/contents.hpp"
#include "dosmachine/world/queries.hpp"

#include <optional>

namespace kvz {

namespace {

/// Negative amounts unload.
void addLoad(World& world, int items, int weight, int size) {
    // The item register counts upwards while the other two hold what is still left, hence the
    // opposite signs. Taking something of weight 30 and size 5 raises the items by 1 and lowers
    // the rest by 30 and 5.
    world.reg(Register::ItemsCarried) += items;
    world.reg(Register::WeightLeft) -= weight;
    world.reg(Register::SizeLeft) -= size;
}

// Returns the first objection, or nothing if the object can be taken. The order decides which
// message the player sees: lasting reasons such as being fixed come before those that depend on
// the present load. Only a direct holder counts as carried, so something inside a carried bag
// passes the first test.
std::optional<Message> whyNotTake(const World& world, ObjectId object, int fullWeight) {
    const ObjectRecord& record = world.objects[object];
    if (record.holder == withPlayer)
        return Message::AlreadyCarried;
    // Movable objects have the numbers up to counts.movables; whatever lies above is treated as
    // fixed even without the flag.
    if (object > world.counts.movables || world.has(object, ObjectFlag::Fixed))
        return Message::FixedInPlace;
    if (world.has(object, ObjectFlag::Unlisted) || world.has(object, ObjectFlag::Untakeable))
        return Message::CannotTake;
    if (world.has(object, ObjectFlag::Person))
        return Message::CannotTakePerson;
    if (record.relation == Relation::PartOf)
        return Message::IsPartOfSomething;
    // Capacity is the limit for a single object even with empty hands, so exceeding it gives a
    // different message from a load that is too great just now.
    if (fullWeight > world.reg(Register::WeightCapacity))
        return Message::TooHeavy;
    if (record.size > world.reg(Register::SizeCapacity))
        return Message::TooBig;
    if (record.weight > world.reg(Register::WeightLeft) || record.size > world.reg(Register::SizeLeft))
        return Message::LoadTooGreat;
    if (world.reg(Register::ItemsCarried) == world.reg(Register::MaxItems))
        return Message::HandsFull;
    return std::nullopt;
}

// Returns the first objection to the target, or nothing. Kind and closedness of the target are
// tested before the sizes, so a shut box is reported as closed rather than as full.
std::optional<Message> whyNotPut(const World& world, ObjectId object, ObjectId target) {
    const Preposition preposition = world.command.preposition;
    // Also covers a target that the object itself holds; otherwise two objects could end up
    // holding each other.
    if (object == target || holds(world, object, target))
        return Message::PutIntoItself;
    if (preposition == Preposition::In && !world.has(target, ObjectFlag::Container))
        return Message::NotAContainer;
    if (preposition == Preposition::Auf && !world.has(target, ObjectFlag::Supporter))
        return Message::NotASupporter;
    if (world.has(target, ObjectFlag::Container) && world.isShut(target))
        return Message::TargetIsClosed;
    // The target's own size is the bound for a single object, extraA the room still free. With
    // size 10 and extraA 4, an object of size 12 gets the first refusal, one of size 5 the second,
    // and one of size 4 fits.
    if (world.objects[object].size > world.objects[target].size)
        return Message::TargetTooSmall;
    if (world.objects[object].size > world.objects[target].extraA)
        return Message::TargetIsFull;
    return std::nullopt;
}

} // namespace

bool isInOrOnSomething(const World& world, ObjectId object) {
    const ObjectRecord& record = world.objects[object];
    return record.holder != withPlayer &&
           (record.relation == Relation::In || record.relation == Relation::On);
}

void verbs::take(ActionContext& context) {
    World& world = context.world;
    const ObjectId object = context.command.object1;
    const ObjectRecord& record = world.objects[object];
    // The contents come along with the object, so their weight is added to its own before the
    // checks and the load update.
    const int fullWeight = record.weight + SumContainedWeight(world, object);
    if (const std::optional<Message> reason = whyNotTake(world, object, fullWeight))
        return context.refuse(*reason);

    context.succeed(Message::Taken, Message::TakenOneOfSeveral);
    // RevealHidden is run for both hiding places while the object still lies at its old place. The
    // preposition is set to match each time, and Hinter remains in the command afterwards.
    context.command.preposition = Preposition::Unter;
    RevealHidden(context, Relation::Under);
    context.command.preposition = Preposition::Hinter;
    RevealHidden(context, Relation::Behind);

    // Must come before PlaceObject: record refers to the live entry, whose holder and relation are
    // about to change, and the old holder would no longer be known.
    if (isInOrOnSomething(world, object))
        world.objects[record.holder].extraA += record.size;
    world.PlaceObject(object, withPlayer, Relation::Loose);
    addLoad(world, 1, fullWeight, record.size);
    world.PendingHandled = object;
}

// Checks that the first object is directly in or on the second, then leaves everything else to the
// take verb with its own refusals. The preposition serves only to word the refusal here.
void verbs::takeFrom(ActionContext& context) {
    const World& world = context.world;
    const CommandSlots& command = context.command;
    if (world.IsPlacedAt(command.object1, command.object2, Relation::In) ||
        world.IsPlacedAt(command.object1, command.object2, Relation::On))
        context.code.ExecuteVerb(Verb::Take);
    else
        context.refuse(command.preposition == Preposition::In ? Message::NotInThere : Message::NotOnThere);
}

void verbs::drop(ActionContext& context) {
    World& world = context.world;
    const ObjectId object = context.command.object1;
    const ObjectRecord& record = world.objects[object];
    if (world.has(object, ObjectFlag::Unlisted) || object > world.counts.movables) {
        context.setFailed(true);
        return world.SetPendingMessage(Message::CannotDrop);
    }

    // The relation has to be read before PlaceObject sets it to Loose, or a worn object would be
    // reported as merely dropped.
    if (record.relation == Relation::Worn)
        context.succeed(Message::TakenOffAndDropped);
    else
        context.succeed(Message::Dropped, Message::DroppedOneOfSeveral);
    world.PlaceObject(object, world.CurrentRoom, Relation::Loose);
    addLoad(world, -1, -record.weight, -record.size);
}

// The target is checked first, so a refusal leaves the object where it was. The drop verb then
// updates the load and lays the object in the room, and only after that does it move on to the
// target. If dropping aborts the command, it does not reach the target and the command counts as
// failed.
void verbs::put(ActionContext& context) {
    World& world = context.world;
    const ObjectId object = context.command.object1;
    const ObjectId target = context.command.object2;
    if (const std::optional<Message> reason = whyNotPut(world, object, target))
        return context.refuse(*reason);

    context.code.ExecuteVerb(Verb::Drop);
    if (world.aborted())
        return context.setFailed(true);
    context.succeed(Message::Put, Message::PutOneOfSeveral);
    // Auf gives the relation On; any other preposition ends up as In.
    world.PlaceObject(object, target,
                      context.command.preposition == Preposition::Auf ? Relation::On : Relation::In);
    // Mirrors the addition in take: an object of size 3 lowers a free room of 8 to 5, and taking
    // it out brings back 8.
    world.objects[target].extraA -= world.objects[object].size;
}

void verbs::wear(ActionContext& context) {
    ObjectRecord& record = context.world.objects[context.command.object1];
    if (!context.world.has(context.command.object1, ObjectFlag::Wearable))
        return context.refuse(Message::NotWearable);
    if (record.relation == Relation::Worn)
        return context.refuse(Message::AlreadyWorn);
    // Only the relation changes. The holder and the load registers stay as they are, since a worn
    // thing still counts as carried.
    record.relation = Relation::Worn;
    context.succeed(Message::PutOn);
}

void verbs::takeOff(ActionContext& context) {
    const ObjectId object = context.command.object1;
    if (!context.world.IsPlacedAt(object, withPlayer, Relation::Worn))
        return context.refuse(Message::NotWorn);
    // The object stays with the player, now loose, so the load needs no update.
    context.world.PlaceObject(object, withPlayer, Relation::Loose);
    context.succeed(Message::TakenOff);
}

} // namespace kvz
