// The save and restore commands with their dialogs, and the question before leaving.
#include "frontend/play/play_loop.hpp"

#include "frontend/play/save_file.hpp"

#include <system_error>
#include <utility>

namespace orvel {

void PlayLoop::saveGame() {
    if (enabledCommands().save)
        perform([this] { save(); });
}

// Needs a game, since the history is read at once. True means that the file has been written; a
// cancelled dialog, a declined overwrite and a failed write all give false.
bool PlayLoop::save() {
    if (game_->history().empty()) {
        console_.showMessage(MessageKind::Information,
                             "Ein Spielstand kann erst nach der ersten Eingabe gespeichert werden.");
        return false;
    }
    const std::optional<Path> chosen = console_.chooseFileToSave();
    // An operation may have arrived while the dialog was open. It takes over here, before anything
    // is written.
    screen_.keyboard().unwindIfInterrupted();
    if (!chosen)
        return false;

    const Path file = saveFileFor(*chosen);
    // With an error code, exists() answers false on failure and throws nothing.
    std::error_code ignored;
    if (std::filesystem::exists(file, ignored) && !console_.confirmOverwrite(file))
        return false;
    if (!writeSavedGame(*game_, file)) {
        console_.showMessage(MessageKind::Warning, "Spielstand kann nicht gespeichert werden");
        return false;
    }
    game_->markSaved();
    return true;
}

// A failed or cancelled save keeps the program open, and so does a dialog that is cut short,
// because mayEnd is then never set.
bool PlayLoop::confirmExit() {
    if (!game_ || !game_->isWorthSaving())
        return true;
    bool mayEnd = false;
    perform([&] {
        const Answer answer = console_.askToSave();
        mayEnd = answer == Answer::No || (answer == Answer::Yes && save());
    });
    return mayEnd;
}

void PlayLoop::restoreGame() {
    if (!enabledCommands().restore)
        return;
    if (!busy_)
        return perform([this] { restore(); });

    // Story code is running. It is left only for a file that has proved good.
    perform([this] {
        if (std::unique_ptr<Game> game = askForSavedGame()) {
            // The game waits in a member because a std::function must be copyable and so cannot
            // hold a unique_ptr.
            restored_ = std::move(game);
            unwindThen([this] { resume(std::move(restored_)); });
        }
    });
}

void PlayLoop::restore() {
    if (std::unique_ptr<Game> game = askForSavedGame())
        resume(std::move(game));
    else
        prompt();
}

// Null after a cancelled dialog or a refused file; the running game stays in place either way.
std::unique_ptr<Game> PlayLoop::askForSavedGame() {
    const std::optional<Path> chosen = console_.chooseFileToRestore();
    screen_.keyboard().unwindIfInterrupted();
    if (!chosen)
        return nullptr;

    screen_.startPage();
    auto outcome = readSavedGame(screen_, *chosen, game_.get());
    // The enumerator's number appears in the message, so reordering Refusal changes what players
    // see.
    if (const Refusal* refusal = std::get_if<Refusal>(&outcome)) {
        console_.showMessage(*refusal == Refusal::DiffersFromRunningStory ? MessageKind::Error
                                                                          : MessageKind::Warning,
                             "Spielstand dieser Datei kann nicht wiederhergestellt werden (" +
                                 std::to_string(static_cast<int>(*refusal)) + ")");
        return nullptr;
    }
    return std::get<std::unique_ptr<Game>>(std::move(outcome));
}

// Frees the previous game, so no story code may be running. The path is read first, as the game is
// then moved away.
void PlayLoop::resume(std::unique_ptr<Game> game) {
    FStoryFile = game->file();
    setGame(std::move(game));
    openPlay();
    // The story may have halted over its status line; then game_ is null and must not be used
    // below.
    if (!playing_)
        return;

    write("^");
    Story& story = game_->story();
    if (story.restoreCommand().empty())
        write("Ok^");
    else
        story.runCommand(story.restoreCommand(), RepeatObjects::Ignore);
    prompt();
}

} // namespace orvel
