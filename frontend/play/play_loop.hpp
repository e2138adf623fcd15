// The play loop: takes the player's keys and commands, and runs stories on a console.
//
// The console hands on events while story code runs or waits, so every operation here may be called from
// inside another. One that replaces the story first unwinds the running code: it returns at once, and is
// carried out when the outermost call gets control back.
#pragma once

#include "engine/global.hpp"
#include "frontend/play/console.hpp"
#include "frontend/play/game.hpp"
#include "frontend/play/input_line.hpp"
#include "frontend/play/keystroke.hpp"
#include "frontend/play/screen.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace orvel {

/// What a player is told of a failure that the program did not foresee, in place of the library's words.
constexpr std::string_view unexpectedFailure = "Ein unerwarteter Fehler ist aufgetreten.";

/// Which commands of the main window can be used.
struct EnabledCommands {
    bool open = false; ///< and the recent files
    bool save = false;
    bool restore = false;
    bool script = false;
    bool authorTools = false; ///< compiling and building a picture pack
    bool display = false;
};

class PlayLoop {
public:
    /// Calls nothing of the console yet.
    explicit PlayLoop(Console& console) : console_(console), screen_(console) {}

    /// Every key goes here. Keys typed ahead of a wait or a prompt are kept for it.
    void press(Keystroke key);
    /// Inserts a function key's text at the caret, if the line has room for all of it.
    void insertText(std::string_view text);

    void StartStory(const std::filesystem::path& file);
    /// The save and restore commands with their dialogs; they do nothing while not enabled.
    void saveGame();
    void restoreGame();
    void playScript(const std::filesystem::path& file);
    /// False when it failed.
    bool compile(const std::filesystem::path& file);
    /// Offers to save a game in progress. True when the program may end.
    bool confirmExit();
    /// Ends every wait and the story, for good: the window is closing.
    void close();

    /// Renders markup and writes it; may pause for paging.
    void WriteText(std::string_view text);
    /// Scrolls all text out of view.
    void ClearScreen();
    /// New display settings are in place: the status line may have another width.
    void displayChanged();

    bool storyRuns() const { return game_ != nullptr; }
    /// The story that runs or ran last; empty before the first.
    const std::filesystem::path& storyFile() const { return FStoryFile; }
    /// The running story's file name, or "Orvel"; UTF-8, as file names are.
    std::string title() const;
    EnabledCommands enabledCommands() const;
    Wait waitingFor() const { return screen_.keyboard().waitingFor(); }
    /// The number of items in the topic menu that waits.
    int menuSize() const { return game_ ? game_->menuSize() : 0; }
    /// Whether an error report has been shown since the program started.
    bool errorShown() const { return screen_.errorShown(); }

private:
    using Task = std::function<void()>;
    enum class LineSource { Player, Script };

    // events.cpp
    void perform(const Task& task);
    void unwindThen(Task task);
    void attempt(const Task& task);
    void haltForLackOfMemory(ProgramLine line);
    void reportLackOfMemory(ProgramLine line);
    Task nextTask();
    void handleKey(Keystroke key);
    void write(std::string_view markup);
    void prompt();

    // sentences.cpp
    void enterLine();
    void runScript(const std::filesystem::path& file);
    void runLine(const std::string& line, LineSource source);
    void runSentences(const std::string& commands, const std::string& line, LineSource source);
    /// False for a story command, behind which the prompt is still to be written.
    bool runSentence(const std::string& sentence, const std::string& line);
    void showPronoun();
    void askToEnd();
    void undo();
    char waitForAnswer(std::string_view answers);

    // story_life.cpp
    void start(const std::filesystem::path& file);
    void setGame(std::unique_ptr<Game> game);
    void openPlay();
    void StopStory() { setGame(nullptr); }
    bool hasHalted() const { return game_ && game_->IsHalted(); }
    void stopIfHalted();
    void afterDeath();

    // saving.cpp
    bool save();
    void restore();
    std::unique_ptr<Game> askForSavedGame();
    void resume(std::unique_ptr<Game> game);

    Console& console_;
    Screen screen_;
    InputLine input_;
    std::filesystem::path FStoryFile;
    std::unique_ptr<Game> game_;
    /// The game has come through its `main` and takes commands.
    bool playing_ = false;

    /// An operation is under way: what arrives now comes from inside it.
    bool busy_ = false;
    bool closed_ = false;
    /// What is to happen once the running story code has been left.
    Task afterUnwinding_;
    /// A restored game that waits for that.
    std::unique_ptr<Game> restored_;
    /// A script that waits for the prompt.
    std::filesystem::path FScriptFile;
};

} // namespace orvel
