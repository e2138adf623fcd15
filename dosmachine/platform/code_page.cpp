#include "dosmachine/platform/code_page.hpp"

namespace kvz {

static_assert(codePageUpperHalf.size() == 128);

std::string toDos(std::string_view utf8) {
    std::string dos;
    while (!utf8.empty())
        dos += takeDosCharacter(utf8);
    return dos;
}

std::string toUtf8(std::string_view dos) {
    std::string utf8;
    for (const char character : dos)
        appendUtf8(utf8, toUnicode(character));
    return utf8;
}

char32_t glyphOf(char character) {
    constexpr std::u32string_view controlPictures = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
    const char32_t code = toUnicode(character);
    switch (code) {
    case U'\x7F': return U'⌂';
    case U'\u00AD': return U'-'; // Terminals disagree on the width of a soft hyphen.
    default: return code < controlPictures.size() ? controlPictures[code] : code;
    }
}

void appendUtf8(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int following = 1 + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(0xFF80 >> following | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

} // namespace kvz
