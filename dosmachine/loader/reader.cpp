/*
 * Takes the basic items of the format off the front of the remaining bytes. All reading goes
 * through `take`, which refuses a request for more than is left, so no other method needs a check
 * of its own. The reader keeps only a view, so the bytes given to it must outlive it; strings,
 * code blocks and sets are returned as copies.
 */
#include "dosmachine/loader/reader.hpp"

namespace kvz {

void requireFormat(bool condition) {
    if (!condition)
        throw LoadError("FEHLER - KRB-Datei hat das falsche Format.");
}

// Undoes the three steps in reverse order. In a string of one character the shift is 1 + 0x35 =
// 0x36, so a stored 0x87 becomes 0x78, then 0x42, which is "B".
std::string DescrambleString(std::string text) {
    const Byte shift = scrambleShift(text.size());
    for (char& character : text)
        character = static_cast<char>(mirrorUpperHalf(toByte(swapHalves(byteOf(character)) - shift)));
    return text;
}

MessageRef GameFileReader::readMessageRef() {
    MessageRef message;
    read(message.group, message.number);
    return message;
}

std::int32_t GameFileReader::readLongint() {
    std::uint32_t value = 0;
    // The lowest byte comes first: 0x2C, 1, 0, 0 gives 300. The value is put together unsigned, so
    // the top bit can be set without a signed overflow.
    for (int shift = 0; shift < 32; shift += 8)
        value |= std::uint32_t{readByte()} << shift;
    return static_cast<std::int32_t>(value);
}

std::string GameFileReader::ReadRawString() {
    return std::string(take(readByte()));
}

std::string GameFileReader::ReadString(std::size_t capacity) {
    // The cut has to come last, because the shift depends on the full stored length.
    return cut(DescrambleString(ReadRawString()), capacity);
}

CodeBlock GameFileReader::ReadCodeBlock() {
    // The length has its high byte first, unlike a longint: 1, 0x2C means 300 bytes. It is read in
    // a statement of its own because the operands of | have no fixed order.
    const Byte high = readByte();
    const std::string_view code = take(high << 8 | readByte());
    return {code.begin(), code.end()};
}

ByteSet GameFileReader::ReadByteSet() {
    ByteSet members;
    for (const char member : take(readByte()))
        members.insert(byteOf(member));
    return members;
}

void GameFileReader::ExpectMarker(const std::string& marker) {
    if (ReadString() != marker)
        throw LoadError("*** FEHLER ***\n" + marker +
                        ": Falsches Datenformat der KRB-Datei. Programm vorzeitig angebrochen.");
}

std::string_view GameFileReader::take(std::size_t count) {
    // Must precede `remove_prefix`, which is undefined for more than the view holds. A count of 0
    // passes and gives an empty view.
    requireFormat(count <= rest_.size());
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
}

} // namespace kvz
