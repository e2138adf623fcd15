// Objects that stand in several rooms by turning up wherever the player is.
#pragma once

#include "dosmachine/world/world.hpp"

namespace kvz {

/// Brings the passages and the scenery that belong to the player's room into it.
void moveFollowers(World& world);

} // namespace kvz
