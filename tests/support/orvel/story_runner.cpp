// Plays or compiles a story without a window: commands from standard input, the transcript on standard
// output, and status lines, text boxes, dialogs and pictures on standard error.
#include "tests/support/orvel/windowless_console.hpp"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const bool compiling = !arguments.empty() && arguments.front() == "--compile";
    if (arguments.size() != (compiling ? 2U : 1U)) {
        std::cerr << "usage: story_runner [--compile] STORY\n";
        return 2;
    }

    // A file that grows beyond the size limit is a failed write, not the end of the program.
    std::signal(SIGXFSZ, SIG_IGN);
    std::ios::sync_with_stdio(false);

    orvel::WindowlessConsole console(std::cin, std::cout, std::cerr);
    bool succeeded = true;
    if (compiling)
        succeeded = console.play().compile(arguments.back());
    else
        console.playThrough(arguments.back());
    return succeeded && !console.play().errorShown() ? EXIT_SUCCESS : EXIT_FAILURE;
}
