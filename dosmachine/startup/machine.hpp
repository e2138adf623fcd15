// The machine: one loaded game and one of each layer, wired together.
#pragma once

#include "dosmachine/actions/actions.hpp"
#include "dosmachine/bytecode/interpreter.hpp"
#include "dosmachine/parser/parser.hpp"
#include "dosmachine/platform/random.hpp"
#include "dosmachine/platform/text_screen.hpp"
#include "dosmachine/screen/screen.hpp"
#include "dosmachine/startup/options.hpp"
#include "dosmachine/text/formatter.hpp"
#include "dosmachine/turn/save_files.hpp"
#include "dosmachine/turn/turns.hpp"
#include "dosmachine/world/game_code.hpp"

#include <memory>
#include <string_view>

namespace kvz {

class Machine final : public GameCode {
    std::unique_ptr<World> world_;

public:
    /// Takes the bytes of a game file. Throws `LoadError`, and leaves the terminal alone.
    Machine(std::string_view gameFile, const Options& options, Terminal& terminal);
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    void RunCode(const CodeBlock& block) override { interpreter.RunCode(block); }
    void ExecuteVerb(Verb verb) override { actions.ExecuteVerb(verb); }

    // Each is built on those before it.
    World& world;
    RandomNumbers random;
    TextScreen cells;
    Screen screen;
    Formatter formatter;
    Parser parser;
    Turns turns;
    SaveFiles saveFiles;
    Actions actions;
    Interpreter interpreter;
};

} // namespace kvz
