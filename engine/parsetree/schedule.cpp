/*
 * Keeps the lists of daemons and timers and walks each in passes that survive changes made between
 * two steps. A caller begins a pass and then asks for the next object until it gets null. The
 * lists can be undone, whereas the cursors are plain members that each pass resets.
 */
#include "engine/parsetree/schedule.hpp"

#include <algorithm>

namespace orvel {

void Schedule::startDaemon(tnode& object) {
    if (std::ranges::find(daemons(), &object) == daemons().end())
        daemons_.edit(undoStack_).push_back(&object);
}

void Schedule::stopDaemon(const tnode& object) {
    const auto found = std::ranges::find(daemons(), &object);
    if (found == daemons().end())
        return;
    // With the cursor at 2 in a list of three, removing the first entry moves the third to index
    // 1, so the cursor must follow or that daemon would be skipped.
    if (static_cast<std::size_t>(found - daemons().begin()) < nextDaemon_) {
        --nextDaemon_;
        stoppedAfterRunning_.insert(&object);
    }
    daemons_.edit(undoStack_).erase(found);
}

void Schedule::startTimer(tnode& object, std::int32_t turns) {
    timers_.edit(undoStack_).push_back({&object, turns});
}

void Schedule::stopTimers(const tnode& object) {
    // Runs backwards, as a removal shifts only the entries behind it.
    for (std::size_t position = timers().size(); position-- > 0;) {
        if (timers()[position].object == &object)
            removeTimer(position);
    }
}

void Schedule::removeTimer(std::size_t position) {
    std::vector<tcountdown>& list = timers_.edit(undoStack_);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(position));
    if (position < nextTimer_)
        --nextTimer_;
    if (position < firstNewTimer_)
        --firstNewTimer_;
}

void Schedule::beginDaemonPass() {
    nextDaemon_ = 0;
    stoppedAfterRunning_.clear();
}

tnode* Schedule::nextDaemon() {
    while (nextDaemon_ < daemons().size()) {
        tnode* object = daemons()[nextDaemon_++];
        if (!stoppedAfterRunning_.contains(object))
            return object;
    }
    return nullptr;
}

void Schedule::beginTimerPass() {
    nextTimer_ = 0;
    firstNewTimer_ = timers().size();
}

tnode* Schedule::nextTimeout() {
    for (; nextTimer_ < timers().size(); ++nextTimer_) {
        const tcountdown timer = timers()[nextTimer_];
        if (timer.turnsLeft != 0) {
            timers_.edit(undoStack_)[nextTimer_].turnsLeft = wrapped(std::int64_t{timer.turnsLeft} - 1);
        } else if (nextTimer_ < firstNewTimer_) {
            // The cursor stays, because the next timer slides into this position. A timer with 1
            // turn left drops to 0 in one pass and gets here in the next.
            removeTimer(nextTimer_);
            return timer.object;
        }
    }
    return nullptr;
}

} // namespace orvel
