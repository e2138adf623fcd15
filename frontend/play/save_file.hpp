// The saved game, a ".memo" file: the story's file name, the number of its top-level nodes, and its state.
#pragma once

#include "frontend/play/game.hpp"

#include <memory>
#include <variant>

namespace orvel {

/// The file that a game is saved to when the player chooses this name.
Path saveFileFor(const Path& chosen);

/// A failure leaves an earlier file whole.
[[nodiscard]] bool writeSavedGame(const Game& game, const Path& file);

/// Why a file cannot be restored. The player is shown the number.
enum class Refusal {
    DiffersFromRunningStory = 1,
    DiffersFromStoryFile = 2,
    StoryDoesNotLoad = 3,
    OtherStory = 4,
    Unreadable = 5,
    Damaged = 6,
};

/// Loads the running game's story anew, or else the one that the file names, and gives it the saved state.
/// The running game is not touched.
std::variant<std::unique_ptr<Game>, Refusal> readSavedGame(Screen& screen, const Path& chosen,
                                                           const Game* running);

} // namespace orvel
