// One turn of kvz: in memory, and of the real program in a pseudo-terminal.
#include "benchmarks/generated_game.hpp"
#include "dosmachine/startup/command_loop.hpp"
#include "tests/support/kvz/scripted_terminal.hpp"
#include "tests/support/scratch_folder.hpp"

#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>

namespace kvz {
namespace {

std::string lineOfTurn(benchmark::IterationCount turn) {
    return std::string(generatedGameTour[turn % generatedGameTour.size()]) + '\n';
}

/// From the first key typed to the next prompt, undo level included.
void TurnInMemory(benchmark::State& state) {
    ScriptedTerminal terminal;
    Machine machine(generatedGame(), {}, terminal);
    playOpening(machine);
    for (benchmark::IterationCount turn = 0; state.KeepRunning(); ++turn) {
        terminal.type(lineOfTurn(turn));
        playCommand(machine);
        if (machine.world.parserState() != ParserState::Understood || machine.world.isSet(Register::Failure))
            state.SkipWithError("a command failed");
    }
}
BENCHMARK(TurnInMemory)->Unit(benchmark::kMicrosecond);

/// The real program, playing the generated game in a terminal of 80 by 25.
class Program {
public:
    Program() {
        const std::filesystem::path game = folder_.write("game.krb", generatedGame());
        const winsize size{screenRows, screenColumns, 0, 0};
        process_ = forkpty(&terminal_, nullptr, nullptr, &size);
        if (process_ < 0)
            throw std::system_error(errno, std::generic_category(), "forkpty");
        if (process_ == 0) {
            setenv("TERM", "xterm-256color", 1);
            execl(KVZ_PROGRAM, "kvz", game.c_str(), nullptr);
            _exit(EXIT_FAILURE);
        }
        clock_getcpuclockid(process_, &clock_);
        constexpr int startUpMilliseconds = 500;
        readAnswer(startUpMilliseconds);
    }

    /// The program ends when its terminal hangs up.
    ~Program() {
        close(terminal_);
        waitpid(process_, nullptr, 0);
    }

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Returns how many bytes the program painted in answer.
    std::size_t send(std::string_view keys) const {
        return write(terminal_, keys.data(), keys.size()) > 0 ? readAnswer(1) : 0;
    }

    /// User and system time so far.
    std::chrono::duration<double> cpuTime() const {
        timespec time{};
        clock_gettime(clock_, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }

private:
    /// Waits for output, and reads until it pauses.
    std::size_t readAnswer(int pauseMilliseconds) const {
        constexpr int patienceMilliseconds = 5000;
        std::array<char, 8192> buffer{};
        std::size_t total = 0;
        pollfd output{terminal_, POLLIN, 0};
        while (poll(&output, 1, total == 0 ? patienceMilliseconds : pauseMilliseconds) > 0) {
            const ssize_t count = read(terminal_, buffer.data(), buffer.size());
            if (count <= 0)
                break;
            total += count;
        }
        return total;
    }

    ScratchFolder folder_;
    int terminal_ = -1;
    pid_t process_ = -1;
    clockid_t clock_{};
};

/// The column "Time" is the program's CPU time. It gets the keys in pieces and paints after each.
void TurnInTerminal(benchmark::State& state, std::size_t keysAtOnce) {
    const Program program;
    std::size_t painted = 0;
    for (benchmark::IterationCount turn = 0; state.KeepRunning(); ++turn) {
        const auto before = program.cpuTime();
        const std::string line = lineOfTurn(turn);
        for (std::size_t sent = 0; sent < line.size(); sent += keysAtOnce) {
            const std::size_t answer = program.send(line.substr(sent, keysAtOnce));
            if (answer == 0)
                return state.SkipWithError("the program does not answer");
            painted += answer;
        }
        state.SetIterationTime((program.cpuTime() - before).count());
    }
    state.counters["bytes"] = {static_cast<double>(painted), benchmark::Counter::kAvgIterations};
}
BENCHMARK_CAPTURE(TurnInTerminal, WholeLine, lineCapacity)
    ->UseManualTime()
    ->Iterations(1200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TurnInTerminal, KeyByKey, 1)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kvz
