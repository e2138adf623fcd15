// The play loop: takes the player's keys and commands, and runs stories on a console.
//
// The console hands on events while story code runs or waits, so every operation here may be called from
// inside another. One that replaces the story first unwinds the running code: it returns at once, and is
// carried out when the outermost call gets control back.
#pragma once

#include "frontend/play/console.hpp"
#include "frontend/play/keystroke.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace orvel {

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
    explicit PlayLoop(Console& console);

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

    bool storyRuns() const;
    /// The story that runs or ran last; empty before the first.
    const std::filesystem::path& storyFile() const;
    /// The running story's file name, or "Orvel"; UTF-8, as file names are.
    std::string title() const;
    EnabledCommands enabledCommands() const;
    Wait waitingFor() const;
    /// The number of items in the topic menu that waits.
    int menuSize() const;
    /// Whether an error report has been shown since the program started.
    bool errorShown() const;
};

} // namespace orvel
