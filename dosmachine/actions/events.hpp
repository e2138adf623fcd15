// The code blocks and texts that objects and rooms have for events. Both are inherited from classes.
#pragma once

#include "dosmachine/actions/context.hpp"

namespace kvz {

/// Runs the object's block, then that of its class and so on, until one aborts the command.
/// Returns whether there was any.
bool runEventBlocks(ActionContext& context, ObjectId object, Event event);

/// Runs this block of the player's room, then that of its room class and so on.
void runRoomBlocks(ActionContext& context, CodeBlock RoomRecord::*block);

/// The text of the object or of its nearest class that has one; its number is 0 when none has.
/// The object becomes the event object.
MessageRef FindEvent(World& world, ObjectId object, EventText text);

/// Prints a message; in group 0 the number is that of a subroutine to run instead.
void ShowEvent(ActionContext& context, MessageRef event);

/// Shows the text if the object has it.
bool showEventText(ActionContext& context, ObjectId object, EventText text);

/// The room's class, if it has one.
const RoomRecord* parentOf(const World& world, const RoomRecord& room);

} // namespace kvz
