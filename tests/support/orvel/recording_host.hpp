// A host that writes down what a story asks of it and answers from a script.
#pragma once

#include "engine/host.hpp"
#include "engine/strlib/charset.hpp"

#include <functional>
#include <string>
#include <utility>

namespace orvel {

// Calls append to one string in the order they arrive, so a test can compare story text, dialogs
// and pictures with a single expected text. Replies come from public fields that the test sets
// beforehand, and a callback left empty is skipped. An error or the end of the game sets `halted`,
// which stays set until the test clears it.
class RecordingHost : public Host {
public:
    /// Everything since the last call, in UTF-8: story text as it came, all else in square brackets.
    std::string takeRecord() { return toUtf8(std::exchange(record_, {})); }

    void WriteText(std::string_view markup) override { record_ += markup; }

    void ReportError(const std::optional<SourcePlace>& place, std::string_view message) override {
        if (halted || !errorsEnabled_)
            return;
        halted = true;
        note(place ? place->file + ':' + std::to_string(place->line) : "error", message);
    }

    void ShowWarning(std::string_view message) override { note("warning", message); }
    char WaitKey() override { return key; }
    void ShowTextBox(std::string_view text) override { note("box", text); }

    std::int32_t ShowMenu(bool hasTitle, std::string_view items) override {
        note(hasTitle ? "titled menu" : "menu", items);
        return menuChoice;
    }

    void ShowPicture(std::string_view caption, std::int32_t index, const SourcePlace&) override {
        note("picture " + std::to_string(index), caption);
    }

    void ClosePicture() override { record_ += "[no picture]"; }

    void UpdateStatusLine() override {
        if (onStatusLine)
            onStatusLine();
    }

    // Without a callback the answer is true.
    bool Inspect(const Inspection& inspection) override { return !onInspect || onInspect(inspection); }

    bool IsHalted() const override { return halted; }

    void EndGame(bool gameOver) override {
        halted = true;
        record_ += gameOver ? "[game over]" : "[cancelled]";
    }

    void SetErrorsEnabled(bool enabled) override { errorsEnabled_ = enabled; }

    void checkMessages() override {
        if (onMessages)
            onMessages();
    }

    bool halted = false;
    char key = ' ';
    // Returned for every menu, whatever its items.
    std::int32_t menuChoice = 0;
    std::function<void()> onStatusLine;
    std::function<void()> onMessages;
    std::function<bool(const Inspection&)> onInspect;

private:
    void note(std::string_view what, std::string_view text) {
        record_.append("[").append(what).append(" ").append(text).append("]");
    }

    // Kept in the engine's character set; takeRecord() converts it and leaves it empty.
    std::string record_;
    bool errorsEnabled_ = true;
};

} // namespace orvel
