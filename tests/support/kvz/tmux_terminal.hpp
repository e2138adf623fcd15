// A pseudo-terminal with a real terminal emulator behind it: a tmux server of its own, running one script.
#pragma once

#include "tests/support/scratch_folder.hpp"

#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace kvz {

class TmuxTerminal {
public:
    /// Runs a shell script in `folder`. What it leaves on the screen stays there.
    TmuxTerminal(const ScratchFolder& folder, const std::string& script, int columns, int rows)
        : socket_(folder / "tmux") {
        // The script outlives a Ctrl+C, and ends at the latest when the terminal is gone.
        const auto file = folder.write("script", "trap : INT\n" + script + "\nwhile read line; do :; done\n");
        const auto settings = folder.write("settings", "set -g status off\nset -g default-terminal screen\n");
        tmux("-f " + shellWord(settings) + " new-session -d -c " + shellWord(folder.path()) + " -x " +
             std::to_string(columns) + " -y " + std::to_string(rows) + " sh " + shellWord(file));
    }

    ~TmuxTerminal() { tmux("kill-server"); }
    TmuxTerminal(const TmuxTerminal&) = delete;
    TmuxTerminal& operator=(const TmuxTerminal&) = delete;

    void type(const std::string& utf8) const { tmux("send-keys -l " + shellWord(utf8)); }

    /// By their names in tmux: "Up Home DC F1 Enter".
    void press(const std::string& keys) const { tmux("send-keys " + keys); }

    void enter(const std::string& utf8) const {
        type(utf8);
        press("Enter");
    }

    void resize(int columns, int rows) const {
        tmux("resize-window -x " + std::to_string(columns) + " -y " + std::to_string(rows));
    }

    std::string screen() const { return tmux("capture-pane -p"); }
    std::string screenWithColours() const { return tmux("capture-pane -p -e"); }

    /// Waits until the screen matches an extended regular expression somewhere.
    testing::AssertionResult shows(const std::string& pattern) const {
        using namespace std::chrono_literals;
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!testing::Value(screen(), testing::ContainsRegex(pattern))) {
            if (std::chrono::steady_clock::now() > deadline)
                return testing::AssertionFailure() << "no \"" << pattern << "\" in\n" << screen();
            std::this_thread::sleep_for(5ms);
        }
        return testing::AssertionSuccess();
    }

    /// Quotes a text for the shell.
    static std::string shellWord(const std::string& text) {
        std::string result = "'";
        for (const char character : text)
            result += character == '\'' ? "'\\''" : std::string{character};
        return result + "'";
    }

private:
    std::string tmux(const std::string& arguments) const {
        const std::string command =
            "LC_ALL=C.UTF-8 tmux -u -S " + shellWord(socket_) + " " + arguments + " 2>&1";
        std::string output;
        if (std::FILE* pipe = popen(command.c_str(), "r")) {
            std::array<char, 4096> block{};
            while (const std::size_t size = std::fread(block.data(), 1, block.size(), pipe))
                output.append(block.data(), size);
            EXPECT_EQ(pclose(pipe), 0) << command << '\n' << output;
        }
        return output;
    }

    std::string socket_;
};

} // namespace kvz
