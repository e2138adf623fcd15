/*
 * Checks whether a chosen object is where the verb's scope wants it and, if not, may first take or
 * drop it by running another verb inside the current command. The scope is then tested again. If
 * the object is still out of place, the reason is printed at once and the sentence is left failed
 * as already reported.
 */
#include "dosmachine/parser/into_scope.hpp"

namespace kvz {

namespace {

/// The verbs up to this one move objects themselves, and so get no help.
constexpr Verb lastMovingVerb{7};

// Both the verb and its redirect target, if it has one, must lie above the limit; a verb numbered
// 9 that redirects to 5 gets no help.
bool mayHelp(const World& world) {
    const Verb redirect = world.currentVerb().redirectVerb;
    return world.command.verbNumber > lastMovingVerb && (redirect == Verb::None || redirect > lastMovingVerb);
}

/// Announces a verb and carries it out, leaving the command as it was.
void helpWith(ParserContext& context, Message announcement, Verb verb, ObjectId object, ObjectId second) {
    CommandSlots& command = context.command;
    context.formatter.PrintMessage(announcement);
    // The two guards put the arguments and the preposition back on leaving, since the helping verb
    // runs on the same command slots.
    const ScopedValue<VerbArguments> arguments(command, command.SaveCommandSlots());
    const ScopedValue preposition(command.preposition, Preposition(command.preposition));
    command.object1 = object;
    command.object2 = second;
    context.code.ExecuteVerb(verb);
}

// Scope kinds other than these two get no help and return without a word.
void help(ParserContext& context, ObjectId object, ScopeKind kind) {
    const ObjectRecord& record = context.world.objects[object];
    if (kind == ScopeKind::NotCarried) {
        helpWith(context, Message::DroppingFirst, Verb::Drop, object, context.command.object2);
    } else if (kind == ScopeKind::Carried && record.relation == Relation::Loose) {
        helpWith(context, Message::TakingFirst, Verb::Take, object, context.command.object2);
    } else if (kind == ScopeKind::Carried) {
        // An object that is held in or on something is taken from its holder, which becomes object
        // 2 of the helping verb.
        context.ListBuffer = (record.relation == Relation::In ? "aus " : "von ") +
                             ObjectRefCode('b', record.holder, Case::Dative);
        helpWith(context, Message::TakingOutFirst, Verb::TakeFrom, object, record.holder);
    }
}

/// Fails the sentence with the reason, or prints one that has no state.
void explain(ParserContext& context, ObjectId object, ScopeKind kind) {
    World& world = context.world;
    switch (kind) {
    case ScopeKind::SpecialObject: return context.formatter.PrintMessage(Message::WrongKindOfObject);
    case ScopeKind::Carried: return context.fail(CheckCarried(world, object));
    case ScopeKind::Reachable:
    case ScopeKind::Present: return context.fail(CheckReachable(world, object));
    case ScopeKind::NotCarried: return context.fail(ParserState::StillCarried);
    case ScopeKind::HeldByOther:
        return context.fail(world.has(world.command.object2, ObjectFlag::Container) ? ParserState::NotInside
                                                                                    : ParserState::NotOnTop);
    case ScopeKind::NothingAtHand:
        // The first failure stands, so OutOfScope counts only if CheckReachable finds nothing
        // wrong.
        context.fail(CheckReachable(world, object));
        return context.fail(ParserState::OutOfScope);
    default: return context.formatter.PrintText("Das geht nicht!");
    }
}

} // namespace

void bringIntoScope(ParserContext& context, ObjectId object, Scope scope) {
    World& world = context.world;
    // A lambda, because the test is repeated after the helping verb may have moved the object.
    const auto inScope = [&] { return InScope(world, context.code, object, world.command.object2, scope); };
    world.notedObject = object;
    if (object == noObject || context.OrderMode || inScope())
        return;

    bool refused = false; // by the helping verb, which has then said why
    if (scope.allowsHelp() && object < firstSpecialObject) {
        // Cleared first, so that the abort flag read below tells of the helping verb and not of
        // something earlier.
        world.set(Register::Abort, false);
        if (mayHelp(world))
            help(context, object, scope.kind());
        refused = world.aborted();
    }
    if (inScope())
        return;

    // Noted again, because the helping verb may have run game code in between.
    world.notedObject = object;
    if (!refused)
        explain(context, object, scope.kind());
    context.ShowParseError();
    // Set directly, since fail would keep the state just shown. It also marks the sentence as
    // failed where explain only printed a text.
    world.set(Register::ParserState, ParserState::AlreadyReported);
}

} // namespace kvz
