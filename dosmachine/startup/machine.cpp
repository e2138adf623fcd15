/*
 * Builds the machine, loading the game before anything is given the terminal.
 */
#include "dosmachine/startup/machine.hpp"

#include "dosmachine/startup/start_up.hpp"

namespace kvz {

namespace {

constexpr std::uint32_t deterministicSeed = 8;

} // namespace

// Members are built in the order of their declaration, so a LoadError comes before cells exists.
// Several parts get *this while interpreter is still unbuilt, so their constructors must not run
// game code.
Machine::Machine(std::string_view gameFile, const Options& options, Terminal& terminal)
    : world_(InitAndLoad(gameFile, options)), world(*world_),
      random(options.DeterministicFlag ? deterministicSeed : clockSeed()), cells(terminal),
      screen(world, cells), formatter(world, screen, *this), parser(world, screen, formatter, *this),
      turns(world, screen, formatter, *this), saveFiles(world, screen, formatter, turns),
      actions(world, screen, formatter, *this, parser, turns, saveFiles),
      interpreter({world, screen, formatter, parser, turns, actions, random}) {}

} // namespace kvz
