/*
 * A level is the number of steps that were there before it; popping runs the later ones, newest
 * first.
 */
#include "engine/undo_stack.hpp"

namespace orvel {

void UndoStack::pushLevel() {
    levelStarts_.push_back(steps_.size());
    ++now_;
}

void UndoStack::popLevel() {
    for (; steps_.size() > levelStarts_.back(); steps_.pop_back())
        steps_.back()();
    levelStarts_.pop_back();
    // A fresh number makes stamps of the popped level stale, so the level below records its own
    // values.
    ++now_;
}

} // namespace orvel
