// Bytes, and the fixed capacities at which the machine silently cuts its texts. Games rely on the cuts.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kvz {

using Byte = std::uint8_t;

constexpr std::size_t wordCapacity = 12;  ///< A word of the vocabulary.
constexpr std::size_t nameCapacity = 36;  ///< A name or a verb phrase.
constexpr std::size_t lineCapacity = 80;  ///< A message line, an input line or a noun phrase.
constexpr std::size_t textCapacity = 255; ///< Any other text.

inline constexpr std::string_view hexDigits = "0123456789ABCDEF";

constexpr Byte byteOf(char character) {
    return static_cast<Byte>(character);
}

constexpr bool contains(std::string_view text, char character) {
    return std::ranges::find(text, character) != text.end();
}

inline std::string cut(std::string_view text, std::size_t capacity) {
    return std::string(text.substr(0, capacity));
}

/// Appends as much of `more` as the capacity leaves room for.
inline void appendCut(std::string& text, std::string_view more, std::size_t capacity) {
    if (text.size() < capacity)
        text.append(more.substr(0, capacity - text.size()));
}

/// Two upper-case hexadecimal digits.
inline std::string hexByte(Byte value) {
    return {hexDigits[value / 16], hexDigits[value % 16]};
}

} // namespace kvz
