// What a story asks of the program that plays it. A story's own files the engine reads and writes itself.
// Texts are Windows-1252. An exception thrown by a host operation passes through the engine untouched,
// which is how a host leaves story code that is running or waiting.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvel {

/// A line in one of a story's source files.
struct SourcePlace {
    std::string file;
    std::int32_t line = 0;
};

/// Where the `inspect` statement stands, and the means to look around there.
struct Inspection {
    SourcePlace place;
    std::string function;
    /// The value of an expression as the author types it; nothing when it is not valid.
    std::function<std::optional<std::string>(std::string_view expression)> evaluate;
};

class Host {
public:
    virtual ~Host() = default;

    /// Appends story markup to the console.
    virtual void WriteText(std::string_view markup) = 0;
    /// Shows the report and halts the story, unless it has halted already or reports are switched off.
    /// The place is empty for an error that belongs to no source line.
    virtual void ReportError(const std::optional<SourcePlace>& place, std::string_view message) = 0;
    /// Shows a warning in a message box.
    virtual void ShowWarning(std::string_view message) = 0;

    virtual char WaitKey() = 0;
    virtual void ShowTextBox(std::string_view text) = 0;
    /// Lets the player choose among items separated by "^". Returns the item's number, or 0 for none.
    virtual std::int32_t ShowMenu(bool hasTitle, std::string_view items) = 0;
    /// A failure is reported with the given place.
    virtual void ShowPicture(std::string_view caption, std::int32_t index, const SourcePlace& place) = 0;
    virtual void ClosePicture() = 0;
    virtual void UpdateStatusLine() = 0;
    /// Shows the inspector. Returns false when the author cancels it.
    virtual bool Inspect(const Inspection& inspection) = 0;

    virtual bool IsHalted() const = 0;
    virtual void EndGame(bool gameOver) = 0;
    virtual void SetErrorsEnabled(bool enabled) = 0;
    /// Keeps the window alive while a story computes. Called at every pass of a loop, so it must be cheap.
    virtual void checkMessages() = 0;
};

} // namespace orvel
