// Any bytes as a saved game of the sample game: loaded, and played on with the bytes behind it as keys.
#include "dosmachine/loader/game_file.hpp"
#include "examples/kvz/leuchtturm.hpp"
#include "fuzz/game_harness.hpp"

namespace kvz {
namespace {

constexpr std::size_t identitySize = 25;
constexpr std::size_t checkSize = 5;

void loadAndPlay(std::string_view input) {
    static const std::string game = leuchtturm::describeGame().bytes();
    static const std::unique_ptr<World> forger = LoadGameFile(game);
    static const std::size_t fileSize = identitySize + ComputeSnapshotSize(*forger) + checkSize;

    std::string file(input.substr(0, fileSize));
    // Without the right check bytes nearly every changed state would end the program before it is played.
    if (file.size() == fileSize) {
        restoreSnapshot(*forger, input.substr(identitySize));
        file.replace(fileSize - checkSize, checkSize, ComputeIntegrityCode(*forger));
    }
    FuzzTerminal terminal("laden\nfuzzed\n" + std::string(input.substr(file.size())));
    terminal.folder.write("FUZZED.SAV", file);
    Machine machine(game, repeatable, terminal);
    RunGame(machine);
}

} // namespace
} // namespace kvz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvz::loadAndPlay(kvz::bytesOf(data, size));
    return 0;
}
