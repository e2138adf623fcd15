/*
 * Edits one line of text by keystrokes and swaps it with lines of the history. The caret stays
 * between 0 and the text's length, which the insertions and erasures rely on. The history belongs
 * to the caller and is passed in with each key; only the position in it and the player's own line
 * are kept here.
 */
#include "frontend/play/input_line.hpp"

#include "engine/strlib/charset.hpp"
#include "engine/strlib/text.hpp"

#include <algorithm>
#include <utility>

namespace orvel {
namespace {

constexpr std::size_t promptLength = 1;

} // namespace

bool isInputCharacter(Keystroke key) {
    static const std::string others = " \",.:ÄÖÜßäöü"_de;
    const char c = key.character;
    return key.key == Key::Character && (isLetter(c) || isDigit(c) || contains(others, c));
}

void InputLine::press(Keystroke key, std::size_t columns, const History& history) {
    switch (key.key) {
    case Key::Character:
        // With 80 columns the text can grow to 79 characters, which fill the line together with
        // the prompt.
        if (isInputCharacter(key) && promptLength + text_.size() < columns)
            text_.insert(caret_++, 1, key.character);
        break;
    case Key::Backspace:
        if (caret_ > 0)
            text_.erase(--caret_, 1);
        break;
    // At the end of the text this erases nothing.
    case Key::Delete: text_.erase(caret_, 1); break;
    // The caret is unsigned, so it must not be lowered at 0.
    case Key::Left: caret_ -= std::min<std::size_t>(caret_, 1); break;
    case Key::Right: caret_ = std::min(caret_ + 1, text_.size()); break;
    case Key::Home: caret_ = 0; break;
    case Key::End: caret_ = text_.size(); break;
    // The place in the history is kept, so Up goes on from there.
    case Key::Escape: show(""); break;
    // Up from the oldest line returns to the player's own: with two entries the steps are 1, 2, 0.
    case Key::Up: browseTo(stepsBack_ < history.size() ? stepsBack_ + 1 : 0, history); break;
    case Key::Down:
        if (stepsBack_ > 0)
            browseTo(stepsBack_ - 1, history);
        break;
    case Key::Enter: break;
    }
}

void InputLine::insert(std::string_view text, std::size_t columns) {
    // Stricter than typing: at 80 columns prompt and text may reach 79.
    if (promptLength + text_.size() + text.size() >= columns)
        return;
    text_.insert(caret_, text);
    caret_ += text.size();
}

void InputLine::show(std::string text) {
    text_ = std::move(text);
    caret_ = text_.size();
}

void InputLine::browseTo(std::size_t stepsBack, const History& history) {
    // Saved only when leaving the player's own line. Changes to a line from the history are lost
    // on browsing further.
    if (stepsBack_ == 0)
        FSavedInput = text_;
    stepsBack_ = stepsBack;
    // With three entries, one step back is index 2, the newest.
    show(stepsBack == 0 ? FSavedInput : history.at(history.size() - stepsBack));
}

} // namespace orvel
