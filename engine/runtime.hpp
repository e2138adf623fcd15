// All that running story code works on: the program, the game's counters, the current sentence, the host.
#pragma once

#include "engine/host.hpp"
#include "engine/parsetree/saved_state.hpp"
#include "engine/scanner/program.hpp"
#include "engine/time.hpp"

#include <random>
#include <string>
#include <vector>

namespace orvel {

/// Calls nest too deep. Reported where it is thrown, it ends every call under way.
struct NestingOverflow : std::exception {};

/// The player's sentence, as far as story code can see or change it.
struct Sentence {
    void resetWordPointer() { wordPointer = 0; }
    void clearNouns() {
        firstNounList.clear();
        secondNounList.clear();
    }

    std::vector<std::string> inputWords;
    /// The next word that `getWord` gives.
    std::size_t wordPointer = 0;
    /// The objects of the pattern's first object slot, and those of all later ones.
    std::vector<tnode*> firstNounList;
    std::vector<tnode*> secondNounList;
};

/// What `repeat` asked for: the earlier command once more, with one object standing in for another.
struct RepeatRequest {
    tnode* RepeatNodeA = nullptr;
    tnode* RepeatNodeB = nullptr;
};

/// The values of all expressions under way, those of the innermost on top.
using TVarStack = std::vector<Value>;

struct Runtime : Program {
    explicit Runtime(Host& host) : host(host) {}

    void ReportError(ProgramLine line, std::string_view message) {
        host.ReportError(includeList.placeToReport(line), message);
    }

    void reportInvalidIndex(ProgramLine line);
    void reportFailedAssignment(ProgramLine line, std::string_view target);

    /// Assigns to a node's own variable. A failure is reported, but stops no function.
    void assign(tnode& node, Symbol variable, std::int32_t index, const Value& value, ProgramLine line);
    void assignGlobal(Symbol variable, const Value& value, ProgramLine line = noLine) {
        assign(tree.root(), variable, 0, value, line);
    }

    Host& host;

    tclock FClock;
    std::int32_t FMoves = 0;
    std::int32_t FScore = 0;
    std::int32_t FStatusMode = 0;
    /// The current command takes no turn.
    bool FNoTurn = false;

    Sentence sentence;
    std::string itWord;
    std::string offendingWord;
    RepeatRequest repeat;

    std::vector<tvarlist::Layout> layoutsAfterLoading;
    std::mt19937 randomNumbers{std::random_device()()};

    SymbolIndex builtinNames;
    TVarStack operands;
    int callDepth = 0;
    int indexDepth = 0;
    /// Of the functions that wait for a call to return.
    std::size_t waitingLocals = 0;
    std::uint32_t callCount = 0;
    bool refreshesStatusLine = false;
    bool inspects = false;
};

} // namespace orvel
