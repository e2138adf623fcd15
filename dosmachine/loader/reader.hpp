// Reads the building blocks of a game file, and never past its end.
#pragma once

#include "dosmachine/world/records.hpp"

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kvz {

/// A game that cannot be loaded. `what` is the report for the player, in UTF-8.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr const char* outOfMemoryReport = "Nicht genügend freier Speicher vorhanden.";

/// Refuses the file as malformed unless the condition holds.
void requireFormat(bool condition);

// The steps by which a character of a scrambled string is stored: its place in the upper half of the
// character set is mirrored, an amount that the string's length decides is added, and its halves are swapped.

/// Turns a character either way.
constexpr Byte mirrorUpperHalf(Byte code) {
    constexpr int firstOfUpperHalf = 128;
    constexpr int lastOfUpperHalf = 255;
    return code < firstOfUpperHalf ? code : toByte(firstOfUpperHalf + lastOfUpperHalf - code);
}

constexpr Byte scrambleShift(std::size_t length) {
    constexpr Byte oddLengthCorrection = 0x35;
    return toByte(length + (length % 2 == 1 ? oddLengthCorrection : 0));
}

/// Turns a byte either way.
constexpr Byte swapHalves(Byte code) {
    return std::rotl(code, 4);
}

std::string DescrambleString(std::string text);

class GameFileReader {
public:
    explicit GameFileReader(std::string_view bytes) : rest_(bytes) {}

    bool atEnd() const { return rest_.empty(); }

    Byte readByte() { return byteOf(take(1).front()); }
    void skip(std::size_t count) { take(count); }

    /// Reads a byte into each of these numbers or enumerators in turn.
    template <typename... Values>
    void read(Values&... values) {
        ((values = static_cast<Values>(readByte())), ...);
    }

    MessageRef readMessageRef();
    std::int32_t readLongint();
    std::string ReadRawString();
    std::string ReadString(std::size_t capacity = textCapacity);
    CodeBlock ReadCodeBlock();
    ByteSet ReadByteSet();
    void ExpectMarker(const std::string& marker);

private:
    std::string_view take(std::size_t count);

    std::string_view rest_;
};

} // namespace kvz
