// Small changes to the world that several layers make. None of them prints.
#pragma once

#include "dosmachine/world/world.hpp"

namespace kvz {

/// Makes the closed container that is or holds `support` the `EnclosingObject`.
void FindEnclosingObject(World& world, ObjectId support);
/// Puts the object's neighbours and holders, and theirs, out of the player's reach.
void MarkSiblings(World& world, ObjectId object);
void MarkHandledAndVisited(World& world);
void AdvanceClock(World& world, Byte hours, Byte minutes);
/// Looks the current input word up among the game's list words.
void MatchListWord(World& world);

struct PointOfView {
    RoomId room = 0;
    ObjectId support = noObject;
    ObjectId enclosing = noObject;
};

/// Sees the world as a character does, and returns the view to come back to.
[[nodiscard]] PointOfView TakeActorView(World& world, ObjectId character);
void RestoreActorView(World& world, PointOfView view);

} // namespace kvz
