// The keys that mean something to the input line, a key wait or a topic menu.
#pragma once

namespace orvel {

enum class Key { Character, Enter, Escape, Backspace, Delete, Left, Right, Home, End, Up, Down };

struct Keystroke {
    Key key = Key::Character;
    char character = '\0'; ///< Windows-1252; only for `Key::Character`
};

/// What the play loop needs from the player before it can go on.
enum class Wait { None, Key, Menu };

} // namespace orvel
