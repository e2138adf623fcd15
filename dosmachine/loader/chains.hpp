// What follows from the links between the records of a game that has been read.
#pragma once

#include "dosmachine/world/world.hpp"

namespace kvz {

/// Refuses a game in which a chain of classes, parent rooms or holders leads nowhere or in a circle.
void checkChains(const World& world);

/// Gives each object its `group`, and notes those that have no words of their own.
void findGroups(World& world);

} // namespace kvz
