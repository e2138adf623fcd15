/*
 * Writes a game to a file and reads it back as a new game. The file holds the story's path, its
 * top-level count and its state, and has to be read in that order. Path and count are checked
 * before the state is loaded, so a file that does not fit is refused while the running game stays
 * as it is.
 */
#include "frontend/play/save_file.hpp"

#include <exception>
#include <new>

namespace orvel {
namespace {

constexpr std::string_view extension = ".memo";

/// What a source and its compiled story have in common, wherever they lie.
std::string storyNameOf(const Path& file) {
    // Folder, extension and case drop out, so "a/Haus.x" and "b/haus.y" both give "haus".
    return lowerCaseName(withExtension(file.filename(), "").string());
}

std::variant<std::unique_ptr<Game>, Refusal> readGame(Screen& screen, ByteReader file, const Game* running) {
    const Path savedStory = file.readScrambled();
    if (running != nullptr && storyNameOf(savedStory) != storyNameOf(running->file()))
        return Refusal::OtherStory;
    const std::int32_t topLevelCount = file.readInt();
    // Checked before loading, which spares a useless load and tells this case from a story file
    // that has changed on disk since the running game was loaded.
    if (running != nullptr && running->story().topLevelCount() != topLevelCount)
        return Refusal::DiffersFromRunningStory;

    // The running story's own path takes precedence, so a saved game still loads after its story
    // has moved to another folder.
    std::unique_ptr<Game> game = Game::load(screen, running != nullptr ? running->file() : savedStory);
    if (!game)
        return Refusal::StoryDoesNotLoad;
    if (game->story().topLevelCount() != topLevelCount)
        return Refusal::DiffersFromStoryFile;
    game->story().loadState(file);
    return game;
}

} // namespace

// Lower-cases the file name alone and keeps the folder as chosen: "Spiel" becomes "spiel.memo".
Path saveFileFor(const Path& chosen) {
    return withDefaultExtension(chosen.parent_path() / lowerCaseName(chosen.filename().string()), extension);
}

bool writeSavedGame(const Game& game, const Path& file) {
    ByteWriter writer;
    writer.writeScrambled(game.file().string());
    writer.writeInt(game.story().topLevelCount());
    // An existing file is not touched when the state cannot be saved.
    return game.story().saveState(writer) && replaceFile(file, writer.bytes());
}

std::variant<std::unique_ptr<Game>, Refusal> readSavedGame(Screen& screen, const Path& chosen,
                                                           const Game* running) {
    const std::optional<std::string> bytes = readFile(withDefaultExtension(chosen, extension));
    if (!bytes)
        return Refusal::Unreadable;
    try {
        return readGame(screen, ByteReader(*bytes), running);
    } catch (const std::bad_alloc&) {
        // The file may be good: it is the memory that falls short, which halts the running story too.
        throw;
    } catch (const std::exception&) {
        return Refusal::Damaged;
    }
}

} // namespace orvel
