// How keys and commands get in, in whatever state they find the play loop.
#include "frontend/play/play_loop.hpp"

#include "engine/global.hpp"
#include "engine/strlib/charset.hpp"

#include <exception>
#include <utility>

namespace orvel {

/// Carries out a task at once. The outermost call then sees to all that has piled up meanwhile.
void PlayLoop::perform(const Task& task) {
    const bool outermost = !busy_;
    const ScopedValue busy(busy_, true);
    if (!closed_)
        attempt(task);
    if (outermost) {
        while (const Task next = nextTask())
            attempt(next);
    }
}

void PlayLoop::unwindThen(Task task) {
    perform([&] {
        afterUnwinding_ = std::move(task);
        screen_.keyboard().interrupt();
    });
}

/// No exception gets from here into the console's code. An interruption stays in force, so that the operation
/// around this one unwinds in its turn.
void PlayLoop::attempt(const Task& task) {
    try {
        task();
    } catch (const Unwind&) {
        // What was asked for instead stands in afterUnwinding_.
    } catch (const std::exception& failure) {
        console_.showMessage(MessageKind::Error, fromUtf8(failure.what()));
    }
}

PlayLoop::Task PlayLoop::nextTask() {
    if (afterUnwinding_) {
        screen_.keyboard().resume();
        FScriptFile.clear();
        return std::exchange(afterUnwinding_, nullptr);
    }
    if (hasHalted())
        return [this] { stopIfHalted(); };
    if (!FScriptFile.empty())
        return [this, file = std::exchange(FScriptFile, {})] { runScript(file); };
    if (const std::optional<Keystroke> key = screen_.keyboard().take())
        return [this, key = *key] { handleKey(key); };
    return nullptr;
}

void PlayLoop::press(Keystroke key) {
    perform([this, key] { screen_.keyboard().push(key); });
}

void PlayLoop::handleKey(Keystroke key) {
    if (!playing_)
        return;
    if (key.key == Key::Enter)
        return enterLine();
    input_.press(key, console_.columns(), game_->history());
    console_.showInput(input_.text(), input_.caret());
}

void PlayLoop::insertText(std::string_view text) {
    if (!playing_ || busy_)
        return;
    input_.insert(text, console_.columns());
    console_.showInput(input_.text(), input_.caret());
}

void PlayLoop::playScript(const std::filesystem::path& file) {
    perform([&] { FScriptFile = withDefaultExtension(file, ".txt"); });
}

void PlayLoop::WriteText(std::string_view text) {
    perform([&] { write(text); });
}

void PlayLoop::write(std::string_view markup) {
    // Whatever was typed now stands in the middle of the text.
    input_ = {};
    if (game_)
        game_->WriteText(markup);
    else
        Game(screen_).WriteText(markup);
}

void PlayLoop::prompt() {
    if (playing_ && !hasHalted())
        write("^>");
}

void PlayLoop::ClearScreen() {
    screen_.ClearScreen();
}

void PlayLoop::displayChanged() {
    perform([this] {
        console_.addToTranscript(" ");
        if (game_ && waitingFor() != Wait::Menu)
            game_->UpdateStatusLine();
    });
}

void PlayLoop::close() {
    unwindThen([this] { StopStory(); });
    closed_ = true;
}

EnabledCommands PlayLoop::enabledCommands() const {
    const Wait wait = waitingFor();
    return {
        .open = wait != Wait::Menu,
        .save = playing_,
        .restore = wait == Wait::None,
        .script = playing_ && wait != Wait::Menu,
        .authorTools = !storyRuns(),
        .display = wait != Wait::Key,
    };
}

} // namespace orvel
