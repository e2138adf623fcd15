// Runs the game's bytecode.
#pragma once

#include "dosmachine/actions/actions.hpp"
#include "dosmachine/parser/parser.hpp"
#include "dosmachine/platform/random.hpp"
#include "dosmachine/turn/turns.hpp"

namespace kvz {

/// All that instructions act on.
struct CodeEnvironment {
    World& world;
    Screen& screen;
    Formatter& formatter;
    Parser& parser;
    Turns& turns;
    Actions& actions;
    RandomNumbers& random;
};

class Interpreter {
public:
    explicit Interpreter(const CodeEnvironment& environment) : environment_(environment) {}

    /// Does nothing once the command has been aborted. A block that is already running goes on.
    void RunCode(const CodeBlock& block);

private:
    CodeEnvironment environment_;
    Nesting blocks_{.limit = maxNestedBlocks};
};

} // namespace kvz
