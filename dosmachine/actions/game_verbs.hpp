// The verbs that act on the running game rather than on its world. Games list them among their meta verbs.
#pragma once

#include "dosmachine/actions/context.hpp"

namespace kvz::verbs {

void quit(ActionContext& context);
void restart(ActionContext& context);
void load(ActionContext& context);
void save(ActionContext& context);
void undo(ActionContext& context);
void brief(ActionContext& context);
void verbose(ActionContext& context);
void scoreNotice(ActionContext& context);
void score(ActionContext& context);
void transcript(ActionContext& context);
void footnote(ActionContext& context);

} // namespace kvz::verbs
