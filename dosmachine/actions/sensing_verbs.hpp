// The verbs by which the player finds things out: examining, reading, searching, talking and waiting.
#pragma once

#include "dosmachine/actions/context.hpp"

namespace kvz::verbs {

void examine(ActionContext& context);
void read(ActionContext& context);
void lookIn(ActionContext& context);
void lookOn(ActionContext& context);
/// Or behind, as the preposition says.
void lookUnder(ActionContext& context);
void talk(ActionContext& context);
void wait(ActionContext& context);

} // namespace kvz::verbs
