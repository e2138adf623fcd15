// Any bytes as a game file: loaded and played.
#include "dosmachine/loader/reader.hpp"
#include "fuzz/game_harness.hpp"

namespace kvz {
namespace {

/// Commands of the sample game, and every verb that keeps or restores the state.
constexpr std::string_view shortTour =
    "n\nschau unter die Matte\nnimm alles\ni\nu sie\nzurück\nspeichern\nx\nmanuskript\nx\nnimm Matte\n"
    "öffne Tür mit Schlüssel\nn\nOnno, nimm zwei Kluntje\nsteig auf den Hocker\nfussnote 1\nladen\nx\n"
    "neustart\njende\nj\n"_dos;

} // namespace
} // namespace kvz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) try {
    kvz::FuzzTerminal terminal(kvz::shortTour);
    kvz::Machine machine(kvz::bytesOf(data, size), kvz::repeatable, terminal);
    kvz::RunGame(machine);
    return 0;
} catch (const kvz::LoadError&) {
    return 0;
}
