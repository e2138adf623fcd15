// kvz plays a .krb game file in the terminal.
#include "dosmachine/loader/reader.hpp"
#include "dosmachine/platform/curses_terminal.hpp"
#include "dosmachine/startup/command_loop.hpp"
#include "dosmachine/startup/options.hpp"
#include "dosmachine/startup/start_up.hpp"
#include "dosmachine/text/status_line.hpp"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>
#include <string>

namespace {

constexpr const char* unexpectedFailure = "Das Spiel wurde wegen eines unerwarteten Fehlers beendet.";

/// In place of the library's report of an exception that nothing caught.
[[noreturn]] void endUnforeseen() {
    std::cout << unexpectedFailure << std::endl;
    std::abort();
}

struct Ending {
    int exitCode = EXIT_SUCCESS;
    std::string lastScreen; ///< of a fatal end
};

/// When this returns, the terminal is restored and the transcript closed.
Ending play(const kvz::Options& options) {
    const std::string gameFile = kvz::readGameFile(options.GameFileName);
    kvz::CursesTerminal terminal;
    kvz::Machine machine(gameFile, options, terminal);
    const int exitCode = kvz::RunGame(machine);
    return {exitCode, exitCode == EXIT_SUCCESS ? "" : machine.cells.visibleText()};
}

} // namespace

int main(int argc, char* argv[]) {
    std::set_terminate(endUnforeseen);
    std::cout << kvz::machineTitle << "\n\n" << std::flush;
    try {
        if (argc <= 1) {
            std::cout << kvz::usage() << '\n';
            return EXIT_SUCCESS;
        }
        const Ending ending = play(kvz::ParseCommandLine({argv + 1, argv + argc}));
        std::cout << ending.lastScreen;
        return ending.exitCode;
    } catch (const kvz::UsageError& error) {
        std::cout << error.what() << '\n';
    } catch (const kvz::LoadError& error) {
        std::cout << error.what() << '\n';
    } catch (const kvz::UnsupportedTerminal& error) {
        std::cout << error.what() << '\n';
    } catch (const std::bad_alloc&) {
        std::cout << kvz::outOfMemoryReport << '\n';
    } catch (const std::exception&) {
        // What the library says is no text for a player.
        std::cout << unexpectedFailure << '\n';
    }
    return EXIT_FAILURE;
}
