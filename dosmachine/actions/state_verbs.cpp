/*
 * Carries out the verbs that open, close, lock and switch object 1. The handlers compare its
 * current state with the one they need and leave through a refusal when it does not fit; otherwise
 * change stores the new state and reports success. Locking and unlocking share turnKey, which
 * checks the key before anything is altered. Where one verb leads to another, the handler goes
 * through ExecuteVerb instead of calling the other handler.
 */
#include "dosmachine/actions/state_verbs.hpp"

#include "dosmachine/actions/contents.hpp"
#include "dosmachine/world/queries.hpp"

namespace kvz::verbs {

namespace {

// Returns a reference into the world's object table, so that change can write through it.
State& stateOf(ActionContext& context) {
    return context.world.objects[context.command.object1].state;
}

void change(ActionContext& context, State state, Message report) {
    stateOf(context) = state;
    context.succeed(report);
}

/// Object 2 is the key.
void turnKey(ActionContext& context, Message notAKey, State state, Message report) {
    const ObjectId key = context.command.object2;
    if (!context.world.has(key, ObjectFlag::Key))
        return context.refuse(notAKey);
    // A key's extraB holds the number of the object it fits, so a key with 12 there turns only in
    // object 12.
    if (context.world.objects[key].extraB != context.command.object1)
        return context.refuse(Message::KeyDoesNotFit);
    change(context, state, report);
}

} // namespace

void open(ActionContext& context) {
    switch (stateOf(context)) {
    case State::Closed: break;
    case State::Open: return context.refuse(Message::AlreadyOpen);
    case State::Locked: return context.refuse(Message::IsLocked);
    default: return context.refuse(Message::CannotOpen);
    }
    change(context, State::Open, Message::Opened);

    const World& world = context.world;
    const ObjectId object = context.command.object1;
    const bool holdsThings =
        world.has(object, ObjectFlag::Container) || world.has(object, ObjectFlag::Supporter);
    // Contents that were in view before the opening are not listed again. The pending message goes
    // out first, so that it stands above the list.
    if (holdsThings && !world.has(object, ObjectFlag::OpenToView)) {
        context.formatter.PrintPendingMessage();
        ListContents(context, object, Relation::In, WhenEmpty::SayNothing);
    }
}

void close(ActionContext& context) {
    if (context.world.isShut(context.command.object1))
        return context.refuse(Message::AlreadyClosed);
    if (stateOf(context) != State::Open)
        return context.refuse(Message::CannotClose);
    change(context, State::Closed, Message::Closed);
}

void unlock(ActionContext& context) {
    if (stateOf(context) != State::Locked)
        return context.refuse(Message::NotLocked);
    turnKey(context, Message::CannotUnlockWithThat, State::Closed, Message::Unlocked);
}

void lock(ActionContext& context) {
    if (!context.world.has(context.command.object1, ObjectFlag::Lockable))
        return context.refuse(Message::NotLockable);
    // An open object may be locked directly; it goes from Open to Locked without passing through
    // Closed.
    if (stateOf(context) != State::Open && stateOf(context) != State::Closed)
        return context.refuse(Message::CannotLockNow);
    turnKey(context, Message::CannotLockWithThat, State::Locked, Message::Locked);
}

void unlockAndOpen(ActionContext& context) {
    context.code.ExecuteVerb(Verb::Unlock);
    // A refused unlocking ends the action here, so opening adds no second refusal.
    if (!context.failed())
        context.code.ExecuteVerb(Verb::Open);
}

void switchOn(ActionContext& context) {
    if (stateOf(context) == State::On)
        return context.refuse(Message::AlreadyOn);
    if (stateOf(context) != State::Off)
        return context.refuse(Message::CannotSwitchOn);
    if (!context.parser.requireReachable(context.command.mitObject))
        return context.setFailed(true);

    // Must be taken before the state changes, or the comparison below could not tell that this
    // object brought the light.
    const bool wasDark = IsDark(context.world);
    change(context, State::On, Message::SwitchedOn);
    if (wasDark && !IsDark(context.world))
        context.code.ExecuteVerb(Verb::Look);
}

void switchOff(ActionContext& context) {
    if (stateOf(context) == State::Off)
        return context.refuse(Message::AlreadyOff);
    if (stateOf(context) != State::On)
        return context.refuse(Message::CannotSwitchOff);
    change(context, State::Off, Message::SwitchedOff);
}

} // namespace kvz::verbs
