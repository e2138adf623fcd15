// The verbs that move the player: from room to room, and onto, into and off things.
#pragma once

#include "dosmachine/actions/context.hpp"

namespace kvz::verbs {

void go(ActionContext& context);
void enter(ActionContext& context);
void sit(ActionContext& context);
void lie(ActionContext& context);
void stand(ActionContext& context);
void getOn(ActionContext& context);
void getOff(ActionContext& context);
void getUp(ActionContext& context);

} // namespace kvz::verbs
