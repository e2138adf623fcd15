// A loaded game and its screen without the rest of the machine, for the tests of what is shown.
#pragma once

#include "dosmachine/loader/game_file.hpp"
#include "dosmachine/screen/screen.hpp"
#include "tests/support/kvz/game_builder.hpp"
#include "tests/support/kvz/scripted_terminal.hpp"

#include <gmock/gmock.h>

#include <memory>

namespace kvz {

class ScreenFixture : public testing::Test {
protected:
    static constexpr Colour normal = 0x17;
    static constexpr Colour highlight = 0x1E;
    static constexpr Colour status = 0x30;
    static constexpr Colour popUp = 0x70;

    ScreenFixture() {
        game.display = {normal, highlight, status, popUp};
        game.set(Register::StatusLines, 1);
        game.set(Register::DisplayBits, 0);
        game.set(Register::PromptBits, 0);
        game.set(Register::TabWidth, 8);
    }

    /// Loads `game` and lays the screen out.
    void start(int leftMargin = 0, int rightMargin = 0) {
        screen.reset();
        world = LoadGameFile(game.bytes());
        world->display.LeftMargin = leftMargin;
        world->display.RightMargin = rightMargin;
        screen = std::make_unique<Screen>(*world, cells);
        screen->window.layOut();
    }

    std::string row(int number) const { return cells.frame().rowText(number); }
    Colour colourAt(int column, int rowNumber) const {
        return cells.frame().row(rowNumber).at(column - 1).colour;
    }

    /// Runs `show`, and returns the screen as it was when the last key was read.
    template <typename Show>
    Frame lastWaitOf(Show show) {
        Frame last;
        terminal.onWait = [&](const Frame& frame) { last = frame; };
        show();
        terminal.onWait = nullptr;
        return last;
    }

    GameBuilder game;
    ScriptedTerminal terminal;
    TextScreen cells{terminal};
    std::unique_ptr<World> world;
    std::unique_ptr<Screen> screen;
};

} // namespace kvz
