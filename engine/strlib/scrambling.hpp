// The byte formats of compiled stories, text copies and saved games. Texts in them are scrambled: that is no
// protection, it only keeps a curious player from reading the solution by accident.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

/// A file ends early or holds what cannot be.
struct DamagedFile : std::runtime_error {
    DamagedFile() : std::runtime_error("damaged file") {}
};

/// Collects the bytes of a file. Integers are little-endian.
class ByteWriter {
public:
    void writeInt(std::int32_t number);
    /// The length, then the scrambled bytes.
    void writeScrambled(std::string_view text);

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

/// Reads what a ByteWriter wrote, from bytes that must outlive it. Throws DamagedFile at their end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    std::int32_t readInt();
    std::string readScrambled();

private:
    std::string_view take(std::size_t count);

    std::string_view rest_;
};

/// The bytes of a list file: every line ended by CR LF, all of it scrambled.
std::string saveListScrambled(const std::vector<std::string>& lines);
/// The lines of a list file. Control characters are lost, and so is a last line without its end.
std::vector<std::string> loadListScrambled(std::string_view bytes);

} // namespace orvel
