// The only calls that go upward: game code can run in the middle of printing, parsing or ending a turn.
#pragma once

#include "dosmachine/world/world.hpp"

namespace kvz {

class GameCode {
public:
    virtual ~GameCode() = default;

    /// Runs a block of bytecode, unless it is empty or the command has been aborted.
    virtual void RunCode(const CodeBlock& block) = 0;
    /// Carries out a verb on the objects of the command, with its whole chain of events.
    virtual void ExecuteVerb(Verb verb) = 0;
};

inline void RunHook(const World& world, GameCode& code, Hook key) {
    code.RunCode(world.HookList[key]);
}

} // namespace kvz
