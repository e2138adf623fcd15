// The console as stories use it: text that pauses when a page is full, the wait for a key, and the status
// line. It outlives the stories that write on it.
#pragma once

#include "frontend/play/console.hpp"
#include "frontend/play/keyboard.hpp"
#include "frontend/play/markup.hpp"

#include <string>
#include <utility>

namespace orvel {

class Screen {
public:
    explicit Screen(Console& console) : console_(console), keyboard_(console) {}

    Console& console() const { return console_; }
    Keyboard& keyboard() { return keyboard_; }
    const Keyboard& keyboard() const { return keyboard_; }

    /// Copies the text to the transcript and writes it, page by page.
    void write(const RenderedText& rendered);
    /// Removes all text.
    void clear();
    /// Scrolls all text out of view.
    void ClearScreen();
    /// The player has seen everything up to here.
    void startPage() { FPageStart = console_.lineCount(); }
    void shortenPage(int lines) { FPageStart -= lines; }

    /// The next character that the input line would take, in lower case.
    char WaitKey();
    /// Whether a key wait was answered with "q" since the last call.
    bool takeQuitKey() { return std::exchange(quitKey_, false); }

    void showStatus(std::string caption);
    void showCaption(std::string caption);
    const std::string& caption() const { return caption_; }

    void noteErrorReport() { errorShown_ = true; }
    bool errorShown() const { return errorShown_; }

private:
    void pauseIfPageIsFull();

    Console& console_;
    Keyboard keyboard_;
    int FPageStart = 0;
    bool quitKey_ = false;
    std::string caption_;
    bool errorShown_ = false;
};

} // namespace orvel
