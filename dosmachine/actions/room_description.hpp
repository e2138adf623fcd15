// Describes the player's place: its title and text, then the objects and persons in it.
#pragma once

#include "dosmachine/actions/context.hpp"

namespace kvz {

void DescribeRoom(ActionContext& context);

} // namespace kvz
