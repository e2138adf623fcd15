// Any bytes as a saved game of the example story: restored and played on.
#include "fuzz/story_harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const orvel::FuzzFolder folder;
    folder.write("fuzzed.memo", orvel::bytesOf(data, size));
    orvel::playBounded(folder.story, "laden\nfuzzed\nnimm Krapfen\nw\ni\nzurück\nspeichern\nx\n");
    return 0;
}
