// The player's side of the play loop: a text area with a status line, and a few dialogs. The main window
// is one such console and `story_runner` another. All text is Windows-1252, with "\n" as the line break.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace orvel {

struct Inspection;

enum class TextStyle { Plain, Bold, Italic, Underline, StrikeOut };
enum class MessageKind { Information, Warning, Error };
enum class Answer { Yes, No, Abort };

class Console {
public:
    virtual ~Console() = default;

    // The text area.

    virtual int columns() const = 0;
    virtual int rows() const = 0;
    /// Screen lines of text so far: wrapped lines count, an empty last line does not. Only differences
    /// are used, so the count must not fall when the oldest text is dropped. Asked after every `append`.
    virtual int lineCount() const = 0;
    /// Adds text at the end and puts the caret behind it. What `showInput` showed stays, as fixed text.
    virtual void append(std::string_view text, TextStyle style) = 0;
    virtual void clear() = 0;
    /// Shows what the player has typed behind the fixed text, in place of what the last call showed.
    /// `caret` counts characters from the start of `typed`.
    virtual void showInput(std::string_view typed, std::size_t caret) = 0;
    /// Shows `text` in place of the last screen line until `uncoverLastLine` brings that back.
    virtual void coverLastLine(std::string_view text) = 0;
    virtual void uncoverLastLine() = 0;
    /// Moves the topic menu's ">" into the second column of a line, with the caret behind it, and blanks
    /// it in the line marked before. Lines count from 0 since `clear`, by line breaks alone.
    virtual void markLine(int line) = 0;

    // What surrounds it.

    virtual void addToTranscript(std::string_view text) = 0;
    /// How many characters the status line holds.
    virtual int statusColumns() const = 0;
    /// Shows the story's status.
    virtual void showStatus(std::string_view caption) = 0;
    /// Shows anything else in the status line: a topic menu's captions, or nothing.
    virtual void showCaption(std::string_view caption) = 0;
    /// Shows the `textBoxLines` of a text over the text area.
    virtual void showTextBox(std::string_view text) = 0;
    virtual void hideTextBox() = 0;
    /// False when the picture cannot be shown.
    virtual bool showPicture(std::string_view caption, std::string_view jpeg) = 0;
    virtual void closePicture() = 0;
    /// `PlayLoop::title` or `PlayLoop::enabledCommands` may have changed.
    virtual void stateChanged() = 0;

    // Events. Both calls may come back into the `PlayLoop`: with keys, commands, or `close`.

    /// Handles the events that are pending, without waiting.
    virtual void handleEvents() = 0;
    /// Sleeps until there is an event and handles it. A wait calls this until it has its key.
    virtual void waitForEvents() = 0;

    // Dialogs.

    virtual void showMessage(MessageKind kind, std::string_view text) = 0;
    /// Asks "Spielstand speichern?".
    virtual Answer askToSave() = 0;
    /// The name as chosen, with no question about overwriting; none when cancelled.
    virtual std::optional<std::filesystem::path> chooseFileToSave() = 0;
    virtual bool confirmOverwrite(const std::filesystem::path& file) = 0;
    virtual std::optional<std::filesystem::path> chooseFileToRestore() = 0;
    /// Lets the author look into the waiting story. False when cancelled, which ends the story.
    virtual bool inspect(const Inspection& inspection) = 0;
};

} // namespace orvel
