// A terminal in memory, whose keys are pressed in advance.
#pragma once

#include "dosmachine/platform/code_page.hpp"
#include "dosmachine/platform/terminal.hpp"

#include <deque>
#include <functional>
#include <string_view>

namespace kvz {

class ScriptedTerminal : public Terminal {
public:
    /// Types a UTF-8 text, in which "\n" is the Enter key.
    void type(std::string_view utf8) {
        for (const char character : toDos(utf8))
            press(character == '\n' ? Key::Enter : keyOf(character));
    }

    void press(Key key, int times = 1) { keys_.insert(keys_.end(), times, key); }
    /// Presses a key ahead of those that wait.
    void pressFirst(Key key) { keys_.push_front(key); }
    bool hasKeys() const { return !keys_.empty(); }

    /// Throws `InputEnded` when no key is left.
    Key readKey(const Frame& frame) override {
        if (onWait)
            onWait(frame);
        if (keys_.empty())
            throw InputEnded();
        const Key key = keys_.front();
        keys_.pop_front();
        return key;
    }

    void checkInterrupt() override {
        if (interrupted)
            throw InputEnded();
    }

    int height() override { return rows; }

    /// Sees the screen before each key is read, and may press more keys.
    std::function<void(const Frame&)> onWait;
    int rows = screenRows;
    bool interrupted = false; ///< as by Ctrl+C

private:
    std::deque<Key> keys_;
};

} // namespace kvz
