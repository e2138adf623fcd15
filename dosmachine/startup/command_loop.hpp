// Plays a game: its opening, one command after the other, and the ways in which it ends.
#pragma once

#include "dosmachine/startup/machine.hpp"

#include <functional>
#include <optional>

namespace kvz {

/// Plays from the opening to the closing message and returns the program's exit code.
int RunGame(Machine& machine);

// The steps of `RunGame`, for those who want to look at the machine in between.

void playOpening(Machine& machine);

/// Reads one command, carries it out and ends the turn.
void playCommand(Machine& machine);

/// Runs a piece of play. Returns the exit code if the game ended the program in the midst of it.
std::optional<int> catchProgramEnd(Machine& machine, const std::function<void()>& play);

} // namespace kvz
