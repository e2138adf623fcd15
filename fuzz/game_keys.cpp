// Any keys, pressed in the sample game.
#include "examples/kvz/leuchtturm.hpp"
#include "fuzz/game_harness.hpp"

// The game's bytes are built once and serve every input, while the terminal and the machine start
// anew each time.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string game = kvz::leuchtturm::describeGame().bytes();
    kvz::FuzzTerminal terminal(kvz::bytesOf(data, size));
    kvz::Machine machine(game, kvz::repeatable, terminal);
    kvz::RunGame(machine);
    return 0;
}
