// One run of one story, and the host that the engine knows. Whether a story has halted belongs to its run,
// so a saved game can be loaded, or a source compiled, without regard to any other story.
#pragma once

#include "engine/host.hpp"
#include "engine/story.hpp"
#include "frontend/play/input_line.hpp"
#include "frontend/play/screen.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvel {

class Game final : public Host {
public:
    /// A host with no story behind it, which is enough to write and to compile.
    explicit Game(Screen& screen) : screen_(screen) {}
    /// Loads a story without starting it. Returns nothing after showing why it could not.
    static std::unique_ptr<Game> load(Screen& screen, const Path& file);

    const Path& file() const { return file_; }
    Story& story() const { return *story_; }
    /// Whether the story halted by ending itself.
    bool isOver() const { return FGameOver; }

    /// Plays a sentence of the given input line so that it can be taken back, and then any repetition that
    /// the story asks for.
    void play(std::string_view sentence, const std::string& line);
    /// Plays the last line again with another word for the one that was not understood, if there was one.
    bool correct(std::string_view word);
    /// Takes back the last command and returns the line that it came from.
    std::optional<std::string> undo();
    const History& history() const { return FHistory; }

    /// Whether the player would lose something by leaving now.
    bool isWorthSaving() const;
    void markSaved() { FNoSavePrompt = true; }

    /// The number of items in the topic menu shown last.
    int menuSize() const { return menuSize_; }

    void WriteText(std::string_view markup) override;
    void ReportError(const std::optional<SourcePlace>& place, std::string_view message) override;
    void ShowWarning(std::string_view message) override;
    char WaitKey() override;
    void ShowTextBox(std::string_view text) override;
    std::int32_t ShowMenu(bool hasTitle, std::string_view items) override;
    void ShowPicture(std::string_view caption, std::int32_t index, const SourcePlace& place) override;
    void ClosePicture() override;
    void UpdateStatusLine() override;
    bool Inspect(const Inspection& inspection) override;
    bool IsHalted() const override { return FHalted; }
    void EndGame(bool gameOver) override;
    void SetErrorsEnabled(bool enabled) override { FErrorsEnabled = enabled; }
    void checkMessages() override { screen_.keyboard().poll(); }

private:
    Screen& screen_;
    Path file_;
    std::unique_ptr<Story> story_;

    History FHistory;
    /// For each undo level, the history entry of its command.
    std::vector<std::size_t> undoEntries_;
    int menuSize_ = 0;
    bool refreshingStatus_ = false;

    bool FHalted = false;
    bool FGameOver = false;
    bool FNoSavePrompt = false;
    bool FErrorsEnabled = true;
};

/// A line as the command parser wants it: in lower case, with the umlauts spelt out.
std::string normalized(std::string_view line);

} // namespace orvel
