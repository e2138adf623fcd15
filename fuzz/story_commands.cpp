// Any bytes as the lines typed into the example story.
#include "fuzz/story_harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const orvel::FuzzFolder folder;
    orvel::playBounded(folder.story, orvel::bytesOf(data, size));
    return 0;
}
