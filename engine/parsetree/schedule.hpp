// The daemons and timers of a story. Their story functions may start and stop others, so a pass is walked
// step by step and keeps its place through every change.
#pragma once

#include "engine/parsetree/node.hpp"

#include <unordered_set>
#include <vector>

namespace orvel {

struct tcountdown {
    tnode* object;
    std::int32_t turnsLeft;
};

class Schedule {
public:
    explicit Schedule(UndoStack& undoStack) : undoStack_(undoStack) {}

    const std::vector<tnode*>& daemons() const { return *daemons_; }
    const std::vector<tcountdown>& timers() const { return *timers_; }

    /// An object has one daemon at most, but any number of timers.
    void startDaemon(tnode& object);
    void stopDaemon(const tnode& object);
    void startTimer(tnode& object, std::int32_t turns);
    void stopTimers(const tnode& object);

    void beginDaemonPass();
    /// The next object whose daemon has not run in this pass; none at its end.
    tnode* nextDaemon();

    void beginTimerPass();
    /// Counts timers down until it meets one that has run out, removes that and returns its object; none at
    /// the end of the pass. A timer started during the pass runs out in the next one at the earliest.
    tnode* nextTimeout();

private:
    void removeTimer(std::size_t position);

    UndoStack& undoStack_;
    Undoable<std::vector<tnode*>> daemons_;
    Undoable<std::vector<tcountdown>> timers_;

    std::size_t nextDaemon_ = 0;
    /// Those that ran in this pass and were stopped since: started again, they stand ahead once more.
    std::unordered_set<const tnode*> stoppedAfterRunning_;
    std::size_t nextTimer_ = 0;
    std::size_t firstNewTimer_ = 0;
};

} // namespace orvel
