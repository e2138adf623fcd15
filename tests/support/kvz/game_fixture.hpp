// A whole machine in memory: describe a game, play it, and read what the player reads.
#pragma once

#include "dosmachine/startup/machine.hpp"
#include "tests/support/kvz/game_builder.hpp"
#include "tests/support/kvz/scripted_terminal.hpp"
#include "tests/support/scratch_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvz {

/// The methods that play return the text that appeared, as UTF-8 prose: one blank stands for any run of
/// blanks and line ends. They start the game if need be, and press Enter at every page prompt.
class GameFixture : public testing::Test {
protected:
    GameFixture();
    ~GameFixture() override;

    /// Builds `game`, loads it into a new machine and plays the opening.
    std::string start();

    /// Enters a line and plays all its commands. `keys` answer questions and dialogs; "\n" is Enter.
    std::string play(std::string_view line, std::string_view keys = {});

    /// Runs a block, outside any command. Its texts must fit one message line each.
    std::string run(const Code& code, std::string_view keys = {});

    /// Prints a text with its codes.
    std::string print(std::string_view text);

    /// Whatever else writes to the screen.
    std::string capture(const std::function<void()>& action);

    Machine& machine();
    World& world() { return machine().world; }

    GameBuilder game; ///< has a room 1, "Halle", to begin with
    Options options;
    ScriptedTerminal terminal;
    ScratchFolder folder; ///< the working folder
    /// The last text as it stood on the screen, from its first row to its last.
    std::vector<std::string> rows;
    std::optional<int> exitCode; ///< set when the game has ended the program

private:
    void takeRows(int lastRow);
    void turnPage(const Frame& frame);

    std::filesystem::path formerFolder_ = std::filesystem::current_path();
    std::unique_ptr<Machine> machine_;
    Byte textCount_ = 0;
};

} // namespace kvz
