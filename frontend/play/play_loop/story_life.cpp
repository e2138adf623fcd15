// Starting and stopping a story, the end of the game, and compiling.
#include "frontend/play/play_loop.hpp"

#include "engine/strlib/charset.hpp"

#include <utility>

namespace orvel {

void PlayLoop::StartStory(const std::filesystem::path& file) {
    unwindThen([this, file] { start(file); });
}

void PlayLoop::start(const std::filesystem::path& file) {
    StopStory();
    FStoryFile = file;
    screen_.clear();
    screen_.ClearScreen();
    screen_.showCaption("");

    setGame(Game::load(screen_, FStoryFile));
    if (!game_)
        return;
    game_->story().start();
    if (hasHalted() || !game_->story().hasPlacedPlayer())
        return StopStory();
    openPlay();
    prompt();
}

/// Never call this while story code runs: it frees the story.
void PlayLoop::setGame(std::unique_ptr<Game> game) {
    game_ = std::move(game);
    playing_ = false;
    input_ = {};
    console_.stateChanged();
}

/// Shows the first status line and lets the player in, unless the story halts over it.
void PlayLoop::openPlay() {
    game_->UpdateStatusLine();
    if (hasHalted())
        return StopStory();
    playing_ = true;
    console_.stateChanged();
}

void PlayLoop::stopIfHalted() {
    // The game that the player restores after the end may end at once, too.
    while (hasHalted()) {
        const bool gameOver = game_->isOver();
        StopStory();
        if (gameOver)
            afterDeath();
    }
}

void PlayLoop::afterDeath() {
    write(
        "^Möchtest du (1) das Spiel neu beginnen, (2) einen Spielstand laden oder (3) das Spiel beenden? "_de);
    switch (waitForAnswer("123")) {
    case '1': start(FStoryFile); break;
    case '2': restore(); break;
    default: break;
    }
}

std::string PlayLoop::title() const {
    return game_ ? lowerCaseName(game_->file().filename().string()) : "Orvel";
}

bool PlayLoop::compile(const std::filesystem::path& file) {
    bool compiled = false;
    perform([&] {
        screen_.startPage();
        Game host(screen_);
        compiled = compileStory(host, file);
    });
    return compiled;
}

} // namespace orvel
