// orvel without a window: turns, loading, calls and memory.
#include "benchmarks/generated_story.hpp"
#include "tests/support/orvel/windowless_console.hpp"
#include "tests/support/scratch_folder.hpp"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <sstream>

namespace orvel {
namespace {

/// The play loop with nobody reading what it writes.
class Session {
public:
    explicit Session(std::string_view source) : story_(folder_.write("story.orvel", source)) {}

    void start() { console_.play().StartStory(story_); }
    void playTurn() { console_.enter(generatedStoryTour[turns_++ % generatedStoryTour.size()]); }

    void check(benchmark::State& state) {
        if (console_.play().errorShown())
            state.SkipWithError("the story failed");
    }

private:
    ScratchFolder folder_;
    Path story_;
    std::istringstream input_;
    std::ostream nowhere_{nullptr};
    WindowlessConsole console_{input_, nowhere_, nowhere_};
    std::size_t turns_ = 0;
};

/// From the first key typed to the next prompt, undo level included.
void Turn(benchmark::State& state) {
    Session session(generatedStory(state.range()));
    session.start();
    while (state.KeepRunning())
        session.playTurn();
    session.check(state);
}
BENCHMARK(Turn)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

/// From the source to the first prompt, with no story to free before.
void Load(benchmark::State& state) {
    const std::string source = generatedStory(state.range());
    while (state.KeepRunning()) {
        state.PauseTiming();
        auto session = std::make_unique<Session>(source);
        state.ResumeTiming();
        session->start();
        state.PauseTiming();
        session->check(state);
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(Load)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

void MillionCalls(benchmark::State& state) {
    Session session(R"(
        int step(int s, int i) { return((s+i*3)%1000); }
        void main() { int s, i; for (i=0; i<1000000; i++) { s=step(s,i); } write(s); })");
    while (state.KeepRunning())
        session.start();
    session.check(state);
}
BENCHMARK(MillionCalls)->Unit(benchmark::kMillisecond);

/// The same loop with the call written out: what each token and statement costs.
void MillionSteps(benchmark::State& state) {
    Session session(R"(
        void main() { int s, i; for (i=0; i<1000000; i++) { s=(s+i*3)%1000; } write(s); })");
    while (state.KeepRunning())
        session.start();
    session.check(state);
}
BENCHMARK(MillionSteps)->Unit(benchmark::kMillisecond);

/// The heap that story, history and undo levels take.
void TenThousandTurns(benchmark::State& state) {
    const auto heapInUse = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
    while (state.KeepRunning()) {
        const double before = heapInUse();
        Session session(generatedStory(state.range()));
        session.start();
        for (int turn = 0; turn < 10'000; ++turn)
            session.playTurn();
        state.counters["bytes"] = heapInUse() - before;
        session.check(state);
    }
}
BENCHMARK(TenThousandTurns)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvel
