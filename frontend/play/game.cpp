/*
 * Connects a running story with the screen and keeps what belongs to the run: history, undo
 * entries and the halt flags. Commands go from play or correct into the story, which calls back
 * through the Host methods to write, wait and report. A halt is only a flag here, set by an error
 * or by EndGame. An interrupted wait leaves these methods as an Unwind exception instead.
 */
#include "frontend/play/game.hpp"

#include "engine/global.hpp"
#include "engine/strlib/charset.hpp"
#include "engine/strlib/text.hpp"
#include "frontend/files/picture_pack.hpp"
#include "frontend/play/at_scope_end.hpp"
#include "frontend/play/status_line.hpp"
#include "frontend/play/topic_menu.hpp"

#include <iterator>
#include <new>

namespace orvel {
namespace {

constexpr std::size_t maxCorrectionLength = 80;
constexpr std::size_t commandsWorthSaving = 2;

} // namespace

std::string normalized(std::string_view line) {
    return transliterate(lowerCase(line));
}

std::unique_ptr<Game> Game::load(Screen& screen, const Path& file) {
    // The Game must exist before its story, because loading uses it as the host. Until loading
    // succeeds story_ is null, and WriteText copes with that.
    auto game = std::make_unique<Game>(screen);
    game->file_ = file;
    game->story_ = Story::load(*game, file);
    return game->story_ ? std::move(game) : nullptr;
}

void Game::play(std::string_view sentence, const std::string& line) {
    // The snapshot must precede the command, or undo would have nothing earlier to return to.
    story_->pushUndoSnapshot();
    // The size before the push is the index of the new line. Undo leaves lines in the history, so
    // the indices can have gaps: after entries 0, 1, 2 and one undo, the next command is entry 3
    // and the list reads 0, 1, 3.
    undoEntries_.push_back(FHistory.size());
    FHistory.push_back(line);
    story_->runCommand(sentence);

    if (!story_->repeatRequested())
        return;
    // The entry before the newest is the line to repeat. It gets no history entry or snapshot of
    // its own here, so it shares the undo level of the command that asked for it.
    if (FHistory.size() > 1 && !FHalted)
        story_->runCommand(normalized(FHistory[FHistory.size() - 2]).substr(0, screen_.console().columns()));
    // Cleared last, so that a request made by the repeated line is dropped too.
    story_->clearRepeat();
}

bool Game::correct(std::string_view word) {
    if (story_->offendingWord().empty() || FHistory.empty())
        return false;
    // Each occurrence of the word is replaced in the last line as the player typed it, since a
    // correction never enters the history.
    const std::string corrected =
        replaceAll(normalized(FHistory.back()), story_->offendingWord(), word.substr(0, maxCorrectionLength));
    story_->runCommand(corrected.substr(0, maxCorrectionLength), RepeatObjects::Ignore);
    return true;
}

std::optional<std::string> Game::undo() {
    if (!story_->undoAvailable())
        return std::nullopt;
    story_->popUndoSnapshot();
    const std::size_t entry = undoEntries_.back();
    undoEntries_.pop_back();
    UpdateStatusLine();
    return FHistory[entry];
}

// Lines that were taken back still count, because undo does not shorten the history.
bool Game::isWorthSaving() const {
    return !FHalted && !FNoSavePrompt && FHistory.size() >= commandsWorthSaving;
}

void Game::WriteText(std::string_view markup) {
    // Compares the raw markup, brackets included. At 80 columns a markup of exactly 80 characters
    // gets a blank as its 81st.
    const bool fillsLine = std::ssize(markup) == screen_.console().columns();
    const RenderedText rendered = renderMarkup(fillsLine ? std::string(markup) + " " : markup, story_.get());
    if (rendered.failed)
        ReportError(std::nullopt, "Fehler bei Ausgabe von Klassennamen: " + rendered.text);
    screen_.write(rendered);
}

void Game::ReportError(const std::optional<SourcePlace>& place, std::string_view message) {
    if (FHalted || !FErrorsEnabled)
        return;
    // Must be set before the report is written: its text may itself contain markup that fails, and
    // WriteText would then call back here. The second call returns at once.
    FHalted = true;
    screen_.noteErrorReport();
    std::string report = place ? place->file + " Zeile " + std::to_string(place->line) + " " : "Fehler: ";
    WriteText(report.append(message).append("^"));
}

void Game::ShowWarning(std::string_view message) {
    screen_.console().showMessage(MessageKind::Warning, message);
}

char Game::WaitKey() {
    // Unwind is no std::exception, so it passes both handlers and still leaves the story code.
    try {
        return screen_.WaitKey();
    } catch (const std::bad_alloc&) {
        // No key failed: memory ran out, for which the play loop halts the story.
        throw;
    } catch (const std::exception&) {
        ReportError(std::nullopt, "Taste?");
        return '\0';
    }
}

void Game::ShowTextBox(std::string_view text) {
    screen_.console().showTextBox(text);
    // Takes the box away even when the wait ends in an exception.
    const AtScopeEnd hide([this] { screen_.console().hideTextBox(); });
    WaitKey();
}

std::int32_t Game::ShowMenu(bool hasTitle, std::string_view items) {
    TopicMenu menu(*this, screen_, hasTitle, items);
    // Stored before the menu runs, so that the number is right for whoever asks during its wait.
    menuSize_ = menu.size();
    return menu.run(story_.get());
}

void Game::ShowPicture(std::string_view caption, std::int32_t index, const SourcePlace& place) {
    ClosePicture();
    const std::optional<std::string> jpeg = readPicture(packFileOf(file_), index);
    if (jpeg && screen_.console().showPicture(caption, *jpeg))
        return;
    // A missing picture is reported even if the story has switched errors off, and they stay on
    // afterwards. A story already halted gets no report.
    FErrorsEnabled = true;
    ReportError(place, "Grafikdatei kann nicht geöffnet werden"_de);
}

void Game::ClosePicture() {
    screen_.console().closePicture();
}

void Game::UpdateStatusLine() {
    // A `quit` inside the story's StatusLine asks for a refresh too.
    if (refreshingStatus_ || !story_->hasPlacedPlayer())
        return;
    const ScopedValue refreshing(refreshingStatus_, true);
    screen_.showStatus(statusCaption(*story_, screen_.console().statusColumns()));
}

bool Game::Inspect(const Inspection& inspection) {
    const bool goOn = screen_.console().inspect(inspection);
    // An interrupt can arrive while the console's dialog is open. The answer then no longer
    // matters, and the story is left here.
    screen_.keyboard().unwindIfInterrupted();
    return goOn;
}

void Game::EndGame(bool gameOver) {
    // Tells a story that ended itself from one halted by an error, which leaves this flag alone.
    FGameOver = gameOver;
    FHalted = true;
}

} // namespace orvel
