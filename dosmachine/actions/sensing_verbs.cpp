/*
 * Answers the commands for perceiving things and for talking. Examining, reading and the look
 * verbs combine event texts, which come from an object or its classes, with listings of contents,
 * and fall back on a standard message when neither yields anything. Examining and looking in or on
 * something clear the shared set of listed objects first, so that earlier output hides nothing.
 * Talking walks up the class chain of the listener and lets each level respond.
 */
#include "dosmachine/actions/sensing_verbs.hpp"

#include "dosmachine/actions/contents.hpp"
#include "dosmachine/actions/events.hpp"
#include "dosmachine/world/queries.hpp"

#include <algorithm>

namespace kvz::verbs {

namespace {

/// A state beyond the list goes by the last name.
bool hasStateName(const World& world, ObjectId object) {
    const std::vector<std::string>& names = world.lexicon.StateNameList;
    const std::size_t state = toByte(world.objects[object].state);
    // The test for an empty list must come first, because size() - 1 would wrap round to a huge
    // number. With four names, state 6 is cut to index 3, the last one; an empty name there counts
    // as none.
    return !names.empty() && !names[std::min(state, names.size() - 1)].empty();
}

// ListContents reports through the NothingShown register whether it had anything to show, so the
// register has to be read directly after the call.
void search(ActionContext& context, Relation relation) {
    ListContents(context, context.command.object1, relation, WhenEmpty::SayNichts);
    if (context.world.isSet(Register::NothingShown))
        context.print(Message::NothingFound);
}

} // namespace

void examine(ActionContext& context) {
    World& world = context.world;
    const ObjectId object = context.command.object1;
    context.lists.ListedObjects.clear();
    if (IsDark(world))
        return context.refuse(Message::TooDarkToExamine);
    if (object == speakerObject || object == playerObject)
        return context.print(Message::ExamineSelf);

    bool described = false;
    // Objects numbered above the player's get no description or writing text; the register records
    // that nothing was shown.
    if (object > playerObject)
        world.set(Register::NothingShown, true);
    else
        described = showEventText(context, object, EventText::Description) ||
                    showEventText(context, object, EventText::Writing);
    // DescribeContents stands first so that the contents are printed even after a description; the
    // other order would skip them. The standard message is pending rather than printed at once,
    // and names the state if it has a name.
    if (!DescribeContents(context, object) && !described)
        world.SetPendingMessage(hasStateName(world, object) ? Message::StateOfObject
                                                            : Message::NothingSpecial);
    context.lists.ListedObjects.clear();
}

// Both negative answers are plain prints, not refusals, unlike the darkness message of examine().
void read(ActionContext& context) {
    if (IsDark(context.world))
        context.print(Message::TooDarkToRead);
    else if (!showEventText(context, context.command.object1, EventText::Writing))
        context.print(Message::NothingToRead);
}

void lookIn(ActionContext& context) {
    context.lists.ListedObjects.clear();
    if (context.world.isShut(context.command.object1))
        context.print(Message::CannotLookIntoClosed);
    else
        search(context, Relation::In);
}

void lookOn(ActionContext& context) {
    context.lists.ListedObjects.clear();
    search(context, Relation::On);
}

void lookUnder(ActionContext& context) {
    // Any preposition other than Unter is taken as looking behind.
    const bool under = context.command.preposition == Preposition::Unter;
    if (!RevealHidden(context, under ? Relation::Under : Relation::Behind))
        context.print(Message::NothingFound);
}

/// The listener and each of its classes answer in turn, with their order block and their talk text.
void talk(ActionContext& context) {
    World& world = context.world;
    if (context.command.object2 != numberObject)
        return context.print(Message::WrongKindOfObject);

    // The event object is set once, to the listener, before any block runs; the blocks of its
    // classes thus act for the listener, not for the class.
    const ObjectId listener = world.eventObject = context.command.object1;
    bool classAnswered = false;
    for (ObjectId owner = listener; owner != noObject; owner = world.objects[owner].classObject) {
        const CodeBlock& block = world.objects[owner].block(Event::Order);
        // Only a non-empty block of a class counts as an answer; the listener's own block does
        // not. For listener 40 of class 90, a block at 90 suppresses the closing message.
        classAnswered = classAnswered || (owner != listener && !block.empty());
        context.code.RunCode(block);
        // The talk text has the owner's own number within the talk group, so listener 40 of class
        // 90 leads to messages 40 and 90 in turn.
        context.print({talkGroup, owner});
    }
    if (!classAnswered)
        context.print(Message::ThingDoesNotReact);
}

void wait(ActionContext& context) {
    context.print(Message::TimePasses);
}

} // namespace kvz::verbs
