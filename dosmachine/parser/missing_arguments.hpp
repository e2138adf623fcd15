// Supplies what a verb needs and the sentence left out, or asks the player for it.
#pragma once

#include "dosmachine/parser/context.hpp"

namespace kvz {

/// The only object present that suits an empty argument fills it. Otherwise the sentence fails, with the
/// question word ("Womit") in the list buffer.
void AskMissingArgument(ParserContext& context);

} // namespace kvz
