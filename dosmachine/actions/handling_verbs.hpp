// The verbs that move objects: taking, dropping, putting and wearing. They keep the player's load up to date.
#pragma once

#include "dosmachine/actions/context.hpp"

namespace kvz {

/// Whether the object takes up space in or on another one.
bool isInOrOnSomething(const World& world, ObjectId object);

namespace verbs {

void take(ActionContext& context);
void takeFrom(ActionContext& context);
void drop(ActionContext& context);
void put(ActionContext& context);
void wear(ActionContext& context);
void takeOff(ActionContext& context);

} // namespace verbs

} // namespace kvz
