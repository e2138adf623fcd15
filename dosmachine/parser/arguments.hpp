// Turns the slots of a sentence into the objects that the chosen verb record acts on.
#pragma once

#include "dosmachine/parser/context.hpp"

namespace kvz {

/// Sets objects 1 to 3 and spells out "alles", counts and lists. Where it helps, an object is first taken
/// or dropped on the player's behalf.
void FillArguments(ParserContext& context);

} // namespace kvz
