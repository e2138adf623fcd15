// The keys that the machine can read.
#pragma once

#include "dosmachine/platform/counted_text.hpp"

#include <cstdint>

namespace kvz {

constexpr std::uint16_t extendedKeys = 0x100;

/// Either a character of the code page or, from `extendedKeys` on, the extended code of a key without one.
enum class Key : std::uint16_t {
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    F1 = extendedKeys + 59,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    Home = extendedKeys + 71,
    Up = extendedKeys + 72,
    Left = extendedKeys + 75,
    Right = extendedKeys + 77,
    End = extendedKeys + 79,
    Down = extendedKeys + 80,
    Delete = extendedKeys + 83,
};

constexpr Key keyOf(char character) {
    return static_cast<Key>(byteOf(character));
}

/// The character or the extended code, whichever the key has.
constexpr Byte codeOf(Key key) {
    return static_cast<Byte>(key);
}

/// The character that a key types; 0 for an extended key.
constexpr char characterOf(Key key) {
    return static_cast<std::uint16_t>(key) < extendedKeys ? static_cast<char>(key) : '\0';
}

} // namespace kvz
