// Any texts and bytecode, planted in the sample game. In a game file they are scrambled and counted, so
// that few changes to one get as far as the text codes and opcodes.
#include "examples/kvz/leuchtturm.hpp"
#include "fuzz/game_harness.hpp"

namespace kvz {
namespace {

using namespace leuchtturm;

constexpr MessageRef plantedMessage{1, 1};

/// The sample, with some of everything that it has no use for.
std::string hostGame() {
    GameBuilder game = describeGame();
    game.variables.arrays.append({4, 3, 2, {}});
    game.constants = {-1, 1'000'000};
    game.listWords = {"eins", "zwei"};
    game.messageSlots[1] = plantedMessage;
    game.subroutines[1] = Code();
    game.objects.at(Mat).attribute(1, 7).description(plantedMessage).adjectives({"alt"}).prefixes({"fuss"});
    game.objects.at(Mat).altName("alt^ Matten").extraB(3);
    game.secondNames.insert(Mat);
    game.hook(Hook::Start, Code().assign(cell(1, 0), 3).print(plantedMessage));
    return game.bytes();
}

/// Takes what stands before the next "~~".
std::string_view nextPiece(std::string_view& input) {
    const std::string_view piece = input.substr(0, input.find("~~"));
    input.remove_prefix(std::min(piece.size() + 2, input.size()));
    return piece;
}

CodeBlock nextBlock(std::string_view& input) {
    const std::string_view piece = nextPiece(input);
    return {piece.begin(), piece.end()};
}

/// The pieces are the keys, a message, a name for two objects, a subroutine and the hooks from the second on.
void plantAndPlay(std::string_view input) {
    static const std::string game = hostGame();
    FuzzTerminal terminal(nextPiece(input));
    Machine machine(game, repeatable, terminal);
    World& world = machine.world;
    world.messages.openGroup(plantedMessage.group);
    world.messages.addLine(plantedMessage.group, cut(nextPiece(input), lineCapacity));
    world.objects[Door].name = world.objects[Mat].name = cut(nextPiece(input), nameCapacity);
    world.SubroutineList.store(1, nextBlock(input));
    for (int hook = toByte(Hook::EveryTurn); !input.empty(); ++hook)
        world.HookList.store(hook, nextBlock(input));
    RunGame(machine);
}

} // namespace
} // namespace kvz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvz::plantAndPlay(kvz::bytesOf(data, size));
    return 0;
}
