// How keys and commands get in, in whatever state they find the play loop.
#include "frontend/play/play_loop.hpp"

#include "engine/global.hpp"
#include "engine/strlib/charset.hpp"

#include <exception>
#include <new>
#include <utility>

namespace orvel {
namespace {

const std::string outOfMemory = "nicht genügend Speicher"_de;

} // namespace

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
    } catch (const std::bad_alloc& failure) {
        const auto* inStoryCode = dynamic_cast<const OutOfMemory*>(&failure);
        haltForLackOfMemory(inStoryCode ? inStoryCode->line : noLine);
    } catch (const std::exception&) {
        console_.showMessage(MessageKind::Error, unexpectedFailure);
    }
}

/// Story code may still run around this operation. It is left first, so that nothing more of it runs, and the
/// story is stopped before the report, so that there is memory for the report.
void PlayLoop::haltForLackOfMemory(ProgramLine line) {
    // Whatever is to replace the story frees it, too.
    if (afterUnwinding_)
        return;
    afterUnwinding_ = [this, line] { reportLackOfMemory(line); };
    screen_.keyboard().interrupt();
}

void PlayLoop::reportLackOfMemory(ProgramLine line) {
    // A story that has reported an error or ended itself already only had to be left.
    if (hasHalted())
        return stopIfHalted();
    std::optional<SourcePlace> place;
    try {
        if (game_)
            place = game_->story().placeToReport(line);
    } catch (const std::bad_alloc&) {
        // Then the report names no place.
    }
    StopStory();
    screen_.noteErrorReport();
    try {
        Game(screen_).ReportError(place, outOfMemory);
    } catch (const std::bad_alloc&) {
        // Even the report does not fit: what holds the memory is not the story's.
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
