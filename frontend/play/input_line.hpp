// The line that the player types behind the prompt, and the earlier lines that Up and Down bring back.
#pragma once

#include "frontend/play/keystroke.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace orvel {

/// The line that each story command came from, oldest first and without the prompt.
using History = std::vector<std::string>;

/// Letters, German umlauts, digits, blank, double quote, comma, full stop and colon.
bool isInputCharacter(Keystroke key);

class InputLine {
public:
    const std::string& text() const { return text_; }
    std::size_t caret() const { return caret_; }

    /// Prompt and text together never need more than `columns`.
    void press(Keystroke key, std::size_t columns, const History& history);
    /// Inserts all of the text, or nothing when it would fill the line.
    void insert(std::string_view text, std::size_t columns);

private:
    void show(std::string text);
    void browseTo(std::size_t stepsBack, const History& history);

    std::string text_;
    std::size_t caret_ = 0;
    /// Which line of the history is shown, counted from the newest; 0 is the player's own.
    std::size_t stepsBack_ = 0;
    /// The player's own line while another is shown.
    std::string FSavedInput;
};

} // namespace orvel
