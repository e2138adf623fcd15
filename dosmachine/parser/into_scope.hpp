// Sees to it that a chosen object is where the verb needs it, or tells the player why it is not.
#pragma once

#include "dosmachine/parser/context.hpp"
#include "dosmachine/parser/scope.hpp"

namespace kvz {

/// Takes or drops the object first where that helps. A character that is given an order checks for itself.
void bringIntoScope(ParserContext& context, ObjectId object, Scope scope);

} // namespace kvz
