// Turns what curses reads into the machine's keys.
#pragma once

#include "dosmachine/platform/keys.hpp"

#include <cwchar>
#include <optional>

namespace kvz {

class CursesKeyboard {
public:
    /// Curses must be running. From now on `getch` does not wait.
    CursesKeyboard();

    /// Takes a result of `getch`. Nothing for a part of a character, and for keys that the machine lacks.
    std::optional<Key> decode(int code);

private:
    std::optional<Key> decodeCharacter(char byte);

    std::mbstate_t pendingBytes_{};
};

} // namespace kvz
