/*
 * Starts a block with fresh local variables, counted against the nesting limit, unless it is empty
 * or the command is aborted.
 */
#include "dosmachine/bytecode/interpreter.hpp"

#include "dosmachine/bytecode/block_run.hpp"

namespace kvz {

void Interpreter::RunCode(const CodeBlock& block) {
    World& world = environment_.world;
    if (block.empty() || world.aborted())
        return;
    // Lets the player interrupt blocks that call each other without ever jumping back.
    environment_.screen.cells.checkInterrupt();
    const NestingGuard nested(blocks_);
    const ScopedValue locals(world.variables.locals, LocalVariables{});
    BlockRun(environment_, *this, block).run();
}

} // namespace kvz
