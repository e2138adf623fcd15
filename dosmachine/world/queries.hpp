// Questions about the world: where things are, what the player can see and reach, where exits lead.
// Bytecode can make objects hold each other, so every walk along holders here is bounded.
#pragma once

#include "dosmachine/world/world.hpp"

#include <cstdint>
#include <string>

namespace kvz {

/// A walk along holders that takes more steps than there are objects has met a cycle.
constexpr int maxHolderSteps = byteValues;

// Places

/// The object that holds this one; none for what lies in a room or is with the player.
ObjectId ContainerOf(const World& world, ObjectId object);
/// The object itself when nothing holds it.
ObjectId OutermostContainer(const World& world, ObjectId object);
/// 0 for what the player carries.
RoomId RoomOf(const World& world, ObjectId object);
/// Whether `container` holds `object`, however deep.
bool holds(const World& world, ObjectId container, ObjectId object);
/// The weight of all that the object holds, however deep.
int SumContainedWeight(const World& world, ObjectId object);

// Presence, light and reach

bool ObjectPresent(const World& world, ObjectId object);
/// Present in the given room, be it dark or not.
bool ObjectPresentFor(const World& world, ObjectId object, RoomId room);
/// Present in a room to which an exit of the player's room leads.
bool ObjectPresentNextRoom(const World& world, ObjectId object);
bool ObjectVisible(const World& world, ObjectId object);
/// The only present movable object that has the flag; none when there are more or fewer.
ObjectId SoleVisibleMember(const World& world, ObjectFlag flag);

bool IsDark(const World& world);
bool IsRoomDark(const World& world, RoomId room);

enum class Reach : Byte {
    Reachable = 0,
    WornBySomeone = 1,
    ShutAway = 2,
    DistantClass = 3,
    Distant = 4,
    Marked = 5,
};
Reach ReachKind(const World& world, ObjectId object);

// Exits

/// The room to which an exit leads; 0 for none, and for message and code exits.
RoomId RoomExit(const World& world, RoomId room, Direction direction);
Direction ExitDirectionTo(const World& world, RoomId room, RoomId target);

// Score and texts

std::int32_t TotalScore(const World& world);
/// The game's clock: "20:15".
std::string FormatClock(const World& world);
/// The name of the player's place, with text codes.
std::string LocationTitle(const World& world);
/// " (auf dem Stuhl)" in text codes, or nothing.
std::string PlaceSuffix(const World& world);

} // namespace kvz
