/*
 * Judges where an object is, by the scope code of a verb's argument. InScope gives a plain yes or
 * no for picking objects, while CheckReachable and CheckCarried name the reason for a refusal.
 * Both InScope and CheckReachable may leave another object in world.notedObject.
 */
#include "dosmachine/parser/scope.hpp"

#include "dosmachine/world/queries.hpp"

namespace kvz {

namespace {

bool isLoad(const World& world, ObjectId object) {
    return world.movables().contains(object) && !world.has(object, ObjectFlag::Unlisted) &&
           !world.has(object, ObjectFlag::Untakeable);
}

bool looksTakeable(const World& world, ObjectId object) {
    // Measured against the whole capacity, not what is left of it: with capacity 10 and 8 already
    // carried, an object of weight 5 still looks takeable.
    return isLoad(world, object) && world.objects[object].weight <= world.reg(Register::WeightCapacity) &&
           !world.has(object, ObjectFlag::Person) && !world.has(object, ObjectFlag::Fixed) &&
           RoomOf(world, object) != withPlayer;
}

/// What another character carries counts as worn by it.
bool isWithActor(const World& world, ObjectId object) {
    if (world.command.addressee != noObject)
        return world.IsPlacedAt(object, world.command.addressee, Relation::Worn);
    return world.objects[object].holder == withPlayer && object < firstSpecialObject;
}

bool isHeldBy(const World& world, ObjectId object, ObjectId holder) {
    return world.objects[object].holder == holder && world.objects[object].relation != Relation::Loose;
}

} // namespace

void examineForScope(World& world, GameCode& code, ObjectId object) {
    // The hook learns from notedObject which object is meant, so this comes first. The value stays
    // afterwards.
    world.notedObject = object;
    RunHook(world, code, Hook::Scope);
}

bool InScope(World& world, GameCode& code, ObjectId object, ObjectId holder, Scope scope,
             ScopeFilter filter) {
    // Decided by number alone, before the hook runs.
    if (scope.kind() == ScopeKind::SpecialObject)
        return object == scope.specialObject();
    examineForScope(world, code, object);
    // The player passes all the remaining kinds, even Nothing and NothingAtHand.
    if (object == playerObject)
        return true;

    const bool unfiltered = filter == ScopeFilter::Off;
    switch (scope.kind()) {
    case ScopeKind::Reachable:
        return ObjectPresent(world, object) && ReachKind(world, object) == Reach::Reachable &&
               (unfiltered || looksTakeable(world, object));
    case ScopeKind::Carried: return isWithActor(world, object) && (unfiltered || isLoad(world, object));
    case ScopeKind::Present: return ObjectPresent(world, object);
    case ScopeKind::Anything: return true;
    case ScopeKind::NotCarried: return ObjectPresent(world, object) && !isWithActor(world, object);
    case ScopeKind::HeldByOther:
        // Without a holder, being present is enough.
        return ObjectPresent(world, object) && (holder == noObject || isHeldBy(world, object, holder));
    // NothingAtHand and Nothing end here.
    default: return false;
    }
}

ParserState CheckReachable(World& world, ObjectId object) {
    if (object == noObject)
        return ParserState::Understood;
    // Presence comes before reach, so an absent object is never called too far away.
    if (!ObjectPresent(world, object))
        return ParserState::NotPresent;
    switch (ReachKind(world, object)) {
    case Reach::Reachable: return ParserState::Understood;
    case Reach::WornBySomeone:
        // Notes the wearer in place of the object.
        world.notedObject = world.objects[object].holder;
        return ParserState::WornByOther;
    case Reach::DistantClass: return ParserState::TooFarAway;
    default:
        return world.SupportObject != noObject ? ParserState::UnreachableFromHere : ParserState::Unreachable;
    }
}

ParserState CheckCarried(const World& world, ObjectId object) {
    // The number is tested first, so that a special object is not looked up among the records.
    const bool carried = object < playerObject && world.objects[object].holder == withPlayer;
    return object == noObject || carried ? ParserState::Understood : ParserState::NotCarried;
}

} // namespace kvz
