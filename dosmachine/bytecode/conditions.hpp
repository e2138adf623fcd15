// The tests of the bytecode.
#pragma once

#include "dosmachine/bytecode/block_reader.hpp"
#include "dosmachine/platform/random.hpp"

namespace kvz {

/// Reads a chain of conditions to its end and evaluates it from left to right: "and" binds no tighter
/// than "or".
bool EvalConditionChain(BlockReader& code, const World& world, RandomNumbers& random);

} // namespace kvz
