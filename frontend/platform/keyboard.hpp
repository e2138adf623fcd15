// What the keyboard says: keys in the play loop's terms, and the lock keys.
#pragma once

#include "frontend/play/keystroke.hpp"

#include <optional>

class QKeyEvent;

namespace orvel {

/// None for a key that types a character, or means nothing in play.
std::optional<Key> namedKeyOf(const QKeyEvent& event);

struct LockKeys {
    bool caps = false;
    bool num = false;
};

/// Both are off where the display cannot be asked.
LockKeys lockKeys();

} // namespace orvel
