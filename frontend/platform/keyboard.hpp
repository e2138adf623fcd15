// What the keyboard says: keys in the play loop's terms, and the lock keys.
#pragma once

#include "frontend/play/keystroke.hpp"

#include <vector>

class QKeyEvent;

namespace orvel {

/// Usually one; none for a key that means nothing in play, several for text from an input method.
std::vector<Keystroke> keystrokesOf(const QKeyEvent& event);

struct LockKeys {
    bool caps = false;
    bool num = false;
};

/// Both are off where the display cannot be asked.
LockKeys lockKeys();

} // namespace orvel
