// The fixture of the play loop's tests: a console that keeps what a window would show, and a player who acts
// from a list whenever the story waits.
#pragma once

#include "tests/support/orvel/windowless_console.hpp"
#include "tests/support/scratch_folder.hpp"

#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace orvel {

struct ConsoleStreams {
    std::stringstream answers;
    std::ostringstream transcript;
    std::ostringstream events;
};

/// Texts that tests hand in and get back are UTF-8.
class Playing : public testing::Test, protected ConsoleStreams, public WindowlessConsole {
protected:
    Playing() : WindowlessConsole(answers, transcript, events) {}

    /// A room, a player and a lamp, with the given code behind them.
    static std::string storyWith(const std::string& code);
    /// Starts such a story from the file "haus.orvel" and returns what it writes.
    std::string start(const std::string& code = "");
    /// The same, with statements for the verb "tu" to run.
    std::string startDoing(const std::string& statements);

    /// Enters a line and returns what the transcript gets for it, the line itself included. The replies
    /// answer key waits, topic menus and file dialogs.
    std::string type(std::string_view line, const std::vector<std::string>& replies = {});
    void willAnswer(const std::vector<std::string>& replies);
    void pressKeys(std::string_view characters);
    std::string takeTranscript();
    std::string takeEvents();
    std::string fileNamed(const std::string& name) const { return folder / name; }

    int rows() const override { return pageRows; }
    int lineCount() const override;
    void append(std::string_view text, TextStyle style) override;
    void clear() override;
    void showInput(std::string_view typed, std::size_t caret) override;
    void coverLastLine(std::string_view text) override { cover = text; }
    void uncoverLastLine() override { cover.clear(); }
    void markLine(int line) override { markedLine = line; }
    void showStatus(std::string_view text) override;
    void showCaption(std::string_view text) override;
    void showTextBox(std::string_view /*text*/) override { boxShown = true; }
    void hideTextBox() override { boxShown = false; }
    void handleEvents() override;
    void waitForEvents() override;
    bool inspect(const Inspection& inspection) override;
    Answer askToSave() override;
    bool confirmOverwrite(const Path& file) override;

    ScratchFolder folder;
    int pageRows = 1000;
    /// What happens at the next waits or looks for events, ahead of any replies.
    std::deque<std::function<void()>> meanwhile;
    Answer saveAnswer = Answer::No;
    bool mayOverwrite = true;

    std::string shown;
    /// For each character of `shown`, the letter of its style, or "." when it is plain.
    std::string styles;
    /// The input line, with "|" for the caret.
    std::string input;
    std::string cover;
    std::string caption;
    int markedLine = -1;
    bool boxShown = false;
    int saveQuestions = 0;
    Path askedToOverwrite;
};

} // namespace orvel
