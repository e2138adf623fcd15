/*
 * Runs one verb with the game's code around it. ExecuteVerb prepares the registers, selects the
 * verb and its record, and sends it through runChain, or straight to DoVerb if it is a meta verb.
 * The steps share the context: the command slots say which objects take part, and the registers
 * Abort and Failure carry the outcome from one step to the next. OrderCharacter stands apart from
 * this and only lets the addressee react.
 */
#include "dosmachine/actions/actions.hpp"

#include "dosmachine/actions/contents.hpp"
#include "dosmachine/actions/events.hpp"
#include "dosmachine/actions/game_verbs.hpp"
#include "dosmachine/actions/handling_verbs.hpp"
#include "dosmachine/actions/inventory.hpp"
#include "dosmachine/actions/moving_verbs.hpp"
#include "dosmachine/actions/room_description.hpp"
#include "dosmachine/actions/sensing_verbs.hpp"
#include "dosmachine/actions/state_verbs.hpp"
#include "dosmachine/world/queries.hpp"

namespace kvz {

namespace {

using Action = void (*)(ActionContext&);

/// None for a verb that the game implements by itself.
Action builtInAction(Verb verb) {
    switch (verb) {
    case Verb::Go: return verbs::go;
    case Verb::Take: return verbs::take;
    case Verb::TakeFrom: return verbs::takeFrom;
    case Verb::Drop: return verbs::drop;
    case Verb::Put: return verbs::put;
    case Verb::Examine: return verbs::examine;
    case Verb::Read: return verbs::read;
    case Verb::Look: return DescribeRoom;
    case Verb::Inventory: return ShowInventory;
    case Verb::Open: return verbs::open;
    case Verb::Close: return verbs::close;
    case Verb::Unlock: return verbs::unlock;
    case Verb::Lock: return verbs::lock;
    case Verb::UnlockAndOpen: return verbs::unlockAndOpen;
    case Verb::SwitchOn: return verbs::switchOn;
    case Verb::SwitchOff: return verbs::switchOff;
    case Verb::Wear: return verbs::wear;
    case Verb::TakeOff: return verbs::takeOff;
    case Verb::Sit: return verbs::sit;
    case Verb::Lie: return verbs::lie;
    case Verb::Stand: return verbs::stand;
    case Verb::GetOn: return verbs::getOn;
    case Verb::Enter: return verbs::enter;
    case Verb::GetOff: return verbs::getOff;
    case Verb::GetUp: return verbs::getUp;
    case Verb::Talk: return verbs::talk;
    case Verb::LookIn: return verbs::lookIn;
    case Verb::LookOn: return verbs::lookOn;
    case Verb::LookUnder: return verbs::lookUnder;
    case Verb::Wait: return verbs::wait;
    case Verb::Quit: return verbs::quit;
    case Verb::Restart: return verbs::restart;
    case Verb::Load: return verbs::load;
    case Verb::Save: return verbs::save;
    case Verb::Brief: return verbs::brief;
    case Verb::Verbose: return verbs::verbose;
    case Verb::ScoreNotice: return verbs::scoreNotice;
    case Verb::Score: return verbs::score;
    case Verb::Transcript: return verbs::transcript;
    case Verb::Undo: return verbs::undo;
    case Verb::Footnote: return verbs::footnote;
    default: return nullptr;
    }
}

} // namespace

void Actions::ExecuteVerb(Verb verb) {
    World& world = context_.world;
    CommandSlots& command = context_.command;
    // The guard lives until the function returns, so it spans the whole chain, including verbs
    // that a block starts in turn.
    const NestingGuard guard(world.textsAndVerbs);
    // Clears what an earlier verb left behind. Neither register is put back at the end, so after a
    // nested verb the outer chain reads the outcome of the inner one.
    world.set(Register::Abort, false);
    context_.setFailed(false);

    // Taking lamp 40 out of box 12 becomes TakeFrom with object 2 = 12, so the box's blocks run as
    // well. A Take started while the command is already TakeFrom stays a Take; otherwise it would
    // be turned back into TakeFrom and never reach the plain action.
    if (verb == Verb::Take && command.verbNumber != Verb::TakeFrom &&
        isInOrOnSomething(world, command.object1)) {
        verb = Verb::TakeFrom;
        command.object2 = world.objects[command.object1].holder;
    }

    // Read before select overwrites it. Code that started this verb from within another finds its
    // own verb and record again afterwards; object 2 keeps the holder set above.
    const Verb outerVerb = command.verbNumber;
    context_.select(verb);
    // Drops a report still waiting from an earlier action, so that it does not pass for this
    // verb's.
    world.SetPendingMessage({});
    if (world.isMeta(verb))
        DoVerb();
    else
        runChain(verb);
    context_.select(outerVerb);
}

/// Once a block aborts the command, none of the later ones runs.
void Actions::runChain(Verb verb) {
    RunHook(context_.world, context_.code, Hook::BeforeVerb);
    runPresentBlocks(Event::BeforeAny);
    runRoomBlocks(context_, &RoomRecord::beforeBlock);
    runObjectOneBlocks(Event::Before);
    runObjectTwoBlocks(Event::Before, verb);

    DoVerb();

    // The blocks after the verb mirror those before it: object 2, object 1, the room, then all
    // that is present.
    runObjectTwoBlocks(Event::After, verb);
    runObjectOneBlocks(Event::After);
    runRoomBlocks(context_, &RoomRecord::afterBlock);
    runPresentBlocks(Event::AfterAny);
}

void Actions::runPresentBlocks(Event event) {
    const World& world = context_.world;
    for (const ObjectId object : world.allObjects()) {
        // Presence is tested object by object, so a block that moves a later object decides
        // whether that one still gets its turn. Once the game is over, only the AfterAny blocks
        // run.
        if (ObjectPresent(world, object) && (event == Event::AfterAny || !world.isOver()))
            runEventBlocks(context_, object, event);
    }
}

void Actions::runObjectOneBlocks(Event event) {
    // The slot may hold a number that is no object, which must not be used as an index into the
    // records.
    if (context_.world.allObjects().contains(context_.command.object1))
        runEventBlocks(context_, context_.command.object1, event);
}

/// Object 2 sees the command under a verb of its own, so that its code can tell which role it has.
void Actions::runObjectTwoBlocks(Event event, Verb verb) {
    if (!context_.world.allObjects().contains(context_.command.object2))
        return;
    // Only the verb number changes here; the record stays that of the real verb. If the block runs
    // another verb, ExecuteVerb ends by selecting the object 2 verb, record included, so select
    // below has to restore both.
    context_.command.verbNumber = context_.world.currentVerb().objectTwoVerb;
    runEventBlocks(context_, context_.command.object2, event);
    context_.select(verb);
}

void Actions::DoVerb() {
    World& world = context_.world;
    const Verb verb = context_.command.verbNumber;
    // The game's block comes first and can replace the action by aborting.
    context_.code.RunCode(world.VerbBlocks[verb]);
    if (world.aborted())
        return;

    const Action action = builtInAction(verb);
    if (action != nullptr)
        action(context_);
    else
        context_.code.RunCode(world.currentVerb().code);

    // A failed built-in verb thus aborts the rest of the chain, and a successful one clears Abort.
    // This happens before the record's code runs below, so an abort from that code stands. Verbs
    // numbered above builtInVerbCount keep the Abort that their code has set.
    if (toByte(verb) <= builtInVerbCount)
        world.set(Register::Abort, world.reg(Register::Failure));
    // After a built-in action the record's code is an addition, run only on success; without such
    // an action it has already run above as the action itself.
    if (action != nullptr && !context_.failed() && !world.isOver())
        context_.code.RunCode(world.currentVerb().code);
}

void Actions::OrderCharacter() {
    const World& world = context_.world;
    const ObjectId addressee = context_.command.addressee;
    if (addressee == speakerObject || addressee == playerObject)
        return context_.print(Message::OrderToSelf);
    // A block counts as a reaction even if it prints nothing, because the result only tells
    // whether there was one.
    if (runEventBlocks(context_, addressee, Event::Order))
        return;
    const bool likePerson =
        world.has(addressee, ObjectFlag::Person) || world.has(addressee, ObjectFlag::Addressable);
    context_.print(likePerson ? Message::PersonDoesNotReact : Message::ThingDoesNotReact);
}

void Actions::DescribeContents(ObjectId object) {
    // Without the qualifier the name would find this member and not the free function.
    kvz::DescribeContents(context_, object);
}

} // namespace kvz
