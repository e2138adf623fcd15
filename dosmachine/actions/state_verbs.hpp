// The verbs that change the state of object 1: opening, locking and switching.
#pragma once

#include "dosmachine/actions/context.hpp"

namespace kvz::verbs {

void open(ActionContext& context);
void close(ActionContext& context);
void unlock(ActionContext& context);
void lock(ActionContext& context);
void unlockAndOpen(ActionContext& context);
void switchOn(ActionContext& context);
void switchOff(ActionContext& context);

} // namespace kvz::verbs
