// The play loop on a console without a window: lines of UTF-8 in, the transcript out. `story_runner` is
// this on the standard streams; tests, fuzzers and benchmarks give it streams of their own.
#pragma once

#include "frontend/play/console.hpp"
#include "frontend/play/play_loop.hpp"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace orvel {

/// 70 columns wide, and never pauses for paging.
class WindowlessConsole : public Console {
public:
    /// Whatever waits takes the next line of `input`; at its end the console closes. What the transcript does
    /// not get goes to `events`, a line each.
    WindowlessConsole(std::istream& input, std::ostream& transcript, std::ostream& events)
        : input_(input), transcript_(transcript), events_(events) {}

    PlayLoop& play() { return play_; }

    /// Types a line at the prompt and enters it.
    void enter(std::string_view utf8);
    /// Starts a story and enters the input's lines until they run out or the story has stopped for good.
    void playThrough(const Path& story);

    int columns() const override { return 70; }
    int rows() const override { return 28; }
    int lineCount() const override { return 0; }
    void append(std::string_view, TextStyle) override {}
    void clear() override {}
    void showInput(std::string_view, std::size_t) override {}
    void coverLastLine(std::string_view) override {}
    void uncoverLastLine() override {}
    void markLine(int) override {}

    void addToTranscript(std::string_view text) override;
    int statusColumns() const override { return columns(); }
    void showStatus(std::string_view caption) override { report("status", caption); }
    void showCaption(std::string_view) override {}
    void showTextBox(std::string_view text) override { report("box", text); }
    void hideTextBox() override {}
    bool showPicture(std::string_view caption, std::string_view jpeg) override;
    void closePicture() override {}
    void stateChanged() override {}

    /// Override this to end a story's endless loop with `play().close()`.
    void handleEvents() override {}
    void waitForEvents() override;

    void showMessage(MessageKind, std::string_view text) override { report("dialog", text); }
    Answer askToSave() override { return Answer::No; }
    std::optional<Path> chooseFileToSave() override { return chooseFile(); }
    bool confirmOverwrite(const Path&) override { return true; }
    std::optional<Path> chooseFileToRestore() override { return chooseFile(); }
    bool inspect(const Inspection&) override { return true; }

private:
    std::optional<std::string> nextLine();
    std::optional<Path> chooseFile();
    void chooseTopic(std::string_view number);
    void report(std::string_view kind, std::string_view text);

    std::istream& input_;
    std::ostream& transcript_;
    std::ostream& events_;
    PlayLoop play_{*this};
};

} // namespace orvel
