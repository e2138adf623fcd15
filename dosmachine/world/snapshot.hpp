// The state of play as a row of bytes, for undo, restart and save files.
#pragma once

#include "dosmachine/world/world.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace kvz {

using StateSnapshot = std::string;

StateSnapshot takeSnapshot(const World& world);

/// The snapshot must be one of this game, or at least have the size of one.
void restoreSnapshot(World& world, std::string_view snapshot);

/// All snapshots of a game have the same size.
std::size_t ComputeSnapshotSize(const World& world);

} // namespace kvz
