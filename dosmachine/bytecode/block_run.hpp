// One run of one block: its position, its open structures and the instructions.
#pragma once

#include "dosmachine/bytecode/block_reader.hpp"
#include "dosmachine/bytecode/interpreter.hpp"
#include "dosmachine/bytecode/opcodes.hpp"

#include <array>
#include <cstdint>

namespace kvz {

// Lives for a single run of a block. A nested block gets a BlockRun of its own through
// interpreter_, so its position and open structures are separate from the caller's. The private
// base lets the instructions name the world, the screen and the other parts directly.
class BlockRun : private CodeEnvironment {
public:
    // The reader keeps a reference to the block, which must therefore outlive the run.
    BlockRun(const CodeEnvironment& environment, Interpreter& interpreter, const CodeBlock& block)
        : CodeEnvironment(environment), interpreter_(interpreter), code_(environment.world, block) {}

    void run();

private:
    /// An open IF, WHILE, REPEAT, FOR or CASE.
    struct Structure {
        // Where a loop goes back to, or the else part of an If, with 0 for none. Case does not use
        // it.
        int start = 0;
        // Where leave goes on. It has to lie past the closing instruction, since leave closes the
        // structure itself.
        int end = 0;
        // Set by For alone, as is the limit.
        Operand variable{};
        Byte limit = 0;
    };

    // Opening one more than this throws MalformedBlock and so ends the block.
    static constexpr int maxOpenStructures = 10;

    // block_run.cpp
    void execute(Opcode opcode);
    void reportUnknown(Opcode opcode);
    void assign(Operand target, std::int64_t value);
    bool test();

    /// Reads a destination, and stores there what `compute` makes of the fields that follow.
    template <typename Compute>
    void assignResult(Compute compute) {
        // Fetched in a statement of its own because the order in which function arguments are
        // evaluated is not fixed, and the destination comes first in the code.
        const Operand target = code_.fetchOperand();
        assign(target, compute());
    }

    // control_flow.cpp
    void open(const Structure& structure);
    const Structure& innermost() const;
    void close();
    void leave();
    void jump(int address);
    void StopCode();
    void stopUnless(bool passed);
    void beginIf();
    void beginWhile();
    void endWhile();
    void until();
    void beginFor();
    void next();
    void beginCase();
    bool matchLabels(Byte selector);
    void require();
    void call();
    void perform();

    // value_instructions.cpp
    template <typename Operation>
    void calculate(Operation operation) {
        const Operand target = code_.fetchOperand();
        // Both sides are widened to 64 bits, so even a product of two 32-bit values fits: 65536 *
        // 65536 gives 4294967296, which assign then cuts to 0.
        const std::int64_t right = code_.fetchValue();
        assign(target, operation(std::int64_t{OperandValue(world, target)}, right));
    }
    void divide(Opcode opcode);
    std::int64_t randomBetween(std::int64_t low, std::int64_t high);
    void assignRandom();
    void pickOne();
    ArrayDescriptor* fetchArray();
    std::uint16_t fetchCellNumber(const ArrayDescriptor* array);
    Byte readCell();
    void writeCell();
    void fillCells();

    // world_instructions.cpp
    void movePlayer();
    void place();
    void setState();
    void setFlag(bool member);
    void swapPlaces();
    void setGrammar();
    void setClock();
    void advanceClock();
    void setCounter(CounterKind kind, int index);
    void setSlot();
    void endGame(GameOver kind);
    void passTurn();
    void assignExit(Byte (*query)(const World&, Byte, Byte));
    void assignPlace(Byte (*query)(const World&, ObjectId));
    void soleMember();
    int countContents();

    // player_instructions.cpp
    MessageRef fetchChosenMessage();
    void printRandom();
    void refuse();
    void messageBox();
    void list();
    void waitForKey();
    void clearWindow(Opcode opcode);
    [[noreturn]] void exitProgram();
    void moveToWord(int index);
    void passWordIf(bool matched, Operand result);
    void matchArticle();
    void matchAdjective();
    void parseNumber(Opcode opcode);

    Interpreter& interpreter_;
    BlockReader code_;
    // Only the first openStructures_ entries count. Closing lowers the number and leaves the old
    // entry in place until it is overwritten.
    std::array<Structure, maxOpenStructures> ControlStack;
    int openStructures_ = 0;
};

} // namespace kvz
