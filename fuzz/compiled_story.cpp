// Any bytes as a compiled story: loaded and played.
#include "fuzz/story_harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const orvel::FuzzFolder folder;
    orvel::playBounded(folder.write("silvester.data", orvel::bytesOf(data, size)), orvel::shortTour);
    return 0;
}
