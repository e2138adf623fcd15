// Reads the building blocks of a game file, and never past its end.
#pragma once

#include "dosmachine/world/records.hpp"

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

constexpr Byte oddLengthCorrection = 0x35;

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
