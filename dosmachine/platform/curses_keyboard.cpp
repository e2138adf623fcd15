#include "dosmachine/platform/curses_keyboard.hpp"

#include "dosmachine/platform/code_page.hpp"

#include <curses.h>

#include <array>
#include <utility>

namespace kvz {
namespace {

constexpr int escapeDelayMilliseconds = 25;
constexpr int asciiDelete = 127;

/// What terminals send for these keys when they are not quite what TERM claims.
constexpr auto commonKeySequences = std::to_array<std::pair<const char*, int>>({
    {"\033[A", KEY_UP},
    {"\033[B", KEY_DOWN},
    {"\033[C", KEY_RIGHT},
    {"\033[D", KEY_LEFT},
    {"\033[H", KEY_HOME},
    {"\033[F", KEY_END},
    {"\033OH", KEY_HOME},
    {"\033OF", KEY_END},
    {"\033[1~", KEY_HOME},
    {"\033[4~", KEY_END},
    {"\033[11~", KEY_F(1)},
    {"\033[12~", KEY_F(2)},
    {"\033[13~", KEY_F(3)},
    {"\033[14~", KEY_F(4)},
});

std::optional<Key> namedKey(int code) {
    if (code >= KEY_F(1) && code <= KEY_F(10))
        return static_cast<Key>(static_cast<int>(Key::F1) + code - KEY_F(1));
    switch (code) {
    case '\n':
    case KEY_ENTER: return Key::Enter;
    case asciiDelete:
    case KEY_BACKSPACE: return Key::Backspace;
    case KEY_HOME: return Key::Home;
    case KEY_END: return Key::End;
    case KEY_UP: return Key::Up;
    case KEY_DOWN: return Key::Down;
    case KEY_LEFT: return Key::Left;
    case KEY_RIGHT: return Key::Right;
    case KEY_DC: return Key::Delete;
    default: return std::nullopt;
    }
}

/// Called after an Esc. Drops the rest of a control sequence that curses does not know, so that it is not
/// typed.
bool skipUnknownSequence() {
    int code = getch();
    if (code != '[') {
        if (code != ERR)
            ungetch(code);
        return false;
    }
    do
        code = getch();
    while (code >= ' ' && code < '@');
    return true;
}

} // namespace

CursesKeyboard::CursesKeyboard() {
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, true);
    nodelay(stdscr, true);
    set_escdelay(escapeDelayMilliseconds);
    for (const auto& [sequence, code] : commonKeySequences) {
        if (key_defined(sequence) == 0)
            define_key(sequence, code);
    }
}

std::optional<Key> CursesKeyboard::decode(int code) {
    if (const std::optional<Key> key = namedKey(code))
        return key;
    if (code >= KEY_MIN || (code == codeOf(Key::Escape) && skipUnknownSequence()))
        return std::nullopt;
    return decodeCharacter(static_cast<char>(code));
}

std::optional<Key> CursesKeyboard::decodeCharacter(char byte) {
    constexpr auto incomplete = static_cast<std::size_t>(-2);
    constexpr auto malformed = static_cast<std::size_t>(-1);
    if (byteOf(byte) <= asciiDelete)
        pendingBytes_ = {};
    wchar_t character = 0;
    const std::size_t result = std::mbrtowc(&character, &byte, 1, &pendingBytes_);
    if (result == malformed)
        pendingBytes_ = {};
    if (result == malformed || result == incomplete)
        return std::nullopt;
    const std::optional<char> known = fromUnicode(character);
    return known ? std::optional(keyOf(*known)) : std::nullopt;
}

} // namespace kvz
