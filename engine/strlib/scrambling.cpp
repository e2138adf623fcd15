/*
 * Turns numbers and texts into bytes and back, with one substitution serving both directions. A
 * scrambled text is its length as a plain integer followed by its masked bytes, and the reader
 * consumes its input from the front in the order in which it was written. List files have no
 * lengths: their line ends are masked with the text, so they must be unmasked before they can be
 * split.
 */
#include "engine/strlib/scrambling.hpp"

#include "engine/strlib/charset.hpp"

#include <algorithm>
#include <utility>

namespace orvel {
namespace {

/// The substitution is its own inverse. Stored files depend on the mask.
std::string substituted(std::string_view text) {
    constexpr char mask = static_cast<char>(0xA7);
    std::string bytes(text);
    for (char& byte : bytes)
        byte ^= mask;
    return bytes;
}

} // namespace

// Lowest byte first, whatever the machine's own order: 258 becomes 2, 1, 0, 0.
void ByteWriter::writeInt(std::int32_t number) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes_ += static_cast<char>(number >> shift);
}

void ByteWriter::writeScrambled(std::string_view text) {
    writeInt(static_cast<std::int32_t>(text.size()));
    bytes_ += substituted(text);
}

std::string_view ByteReader::take(std::size_t count) {
    // Checked before anything is consumed, so a failed take leaves the rest as it was.
    if (count > rest_.size())
        throw DamagedFile();
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
}

std::int32_t ByteReader::readInt() {
    std::uint32_t number = 0;
    // Through unsigned char, so that a byte above 127 does not spill sign bits into the higher
    // bytes.
    for (int shift = 0; shift < 32; shift += 8)
        number |= std::uint32_t{static_cast<unsigned char>(take(1).front())} << shift;
    return static_cast<std::int32_t>(number);
}

std::string ByteReader::readScrambled() {
    // A negative length counts as 0; as a std::size_t it would become huge. One that is too large
    // makes take throw.
    return substituted(take(std::max(readInt(), 0)));
}

std::string saveListScrambled(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text.append(line).append("\r\n");
    return substituted(text);
}

std::vector<std::string> loadListScrambled(std::string_view bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (const char c : substituted(bytes)) {
        // Must be asked before isControl, which would swallow the line end. The CR in front of it
        // is dropped as a control character.
        if (c == '\n')
            lines.push_back(std::exchange(line, {}));
        else if (!isControl(c))
            line += c;
    }
    return lines;
}

} // namespace orvel
