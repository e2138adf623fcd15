// Shows what the player carries and wears, as an indented tree or in sentences.
#pragma once

#include "dosmachine/actions/context.hpp"

namespace kvz {

void ShowInventory(ActionContext& context);

} // namespace kvz
