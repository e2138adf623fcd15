// Any bytes as a story source: loaded, played and compiled.
#include "engine/story.hpp"
#include "fuzz/story_harness.hpp"
#include "tests/support/orvel/recording_host.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const orvel::FuzzFolder folder;
    const orvel::Path story = folder.write("silvester.orv", orvel::bytesOf(data, size));
    orvel::playBounded(story, orvel::shortTour);

    orvel::RecordingHost host;
    orvel::compileStory(host, story);
    return 0;
}
