// Builds the screen font: make_font OUTPUT REGULAR.ttf BOLD.ttf
//
// The two TrueType fonts are bundled into one collection under the family name "Zintel". Their glyphs,
// copyright notice and licence stay as they are.

#include <array>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

/// A font is its tables, by their tags.
using Font = std::map<std::string, std::string>;

enum class NameId {
    Copyright = 0,
    Family = 1,
    Style = 2,
    Unique = 3,
    Full = 4,
    PostScript = 6,
    Licence = 13
};

constexpr std::size_t fontHeaderSize = 12;
constexpr std::size_t tableRecordSize = 16;
constexpr std::size_t nameHeaderSize = 6;
constexpr std::size_t nameRecordSize = 12;
constexpr std::size_t version1 = 0x10000;

// Where the numbers that are read stand, in bytes from the start of the font header, of a table record or of
// the name table.
constexpr std::size_t headerTableCountAt = 4;
constexpr std::size_t recordTableStartAt = 8;
constexpr std::size_t recordTableLengthAt = 12;
constexpr std::size_t nameTableCountAt = 2;
constexpr std::size_t nameTableTextsAt = 4;

/// The numbers of a name record, two bytes each.
enum NameField : std::size_t { Platform, Encoding, Language, Id, Length, Start };

/// Names are kept for the Windows platform, in UTF-16, in US English: the one form that every reader knows.
constexpr std::array<std::size_t, 3> nameKind{3, 1, 0x409};

// The highest byte comes first. A position behind the end makes at() throw, so a truncated font
// ends in main's error message.
std::size_t readNumber(const std::string& bytes, std::size_t at, std::size_t width) {
    std::size_t number = 0;
    for (std::size_t i = 0; i < width; ++i)
        number = number << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return number;
}

// Appends the highest byte first and drops what does not fit the width: 0x10000 becomes 0 1 0 0 in
// four bytes, but 0 0 in two.
void writeNumbers(std::string& bytes, std::size_t width, std::initializer_list<std::size_t> numbers) {
    for (const std::size_t number : numbers)
        for (std::size_t i = width; i-- > 0;)
            bytes += static_cast<char>(number >> (8 * i));
}

Font readFont(const std::string& file) {
    std::ostringstream content;
    // Inserting a stream buffer that yields no characters sets the fail bit, so a file that cannot
    // be opened and an empty one both end here.
    if (!(content << std::ifstream(file, std::ios::binary).rdbuf()))
        throw std::runtime_error("cannot read " + file);
    const std::string bytes = content.str();

    Font font;
    for (std::size_t i = 0; i < readNumber(bytes, headerTableCountAt, 2); ++i) {
        const std::size_t record = fontHeaderSize + i * tableRecordSize;
        // Table starts count from the start of the file. A start behind the end throws, whereas a
        // length that reaches too far is cut at the end.
        font[bytes.substr(record, 4)] = bytes.substr(readNumber(bytes, record + recordTableStartAt, 4),
                                                     readNumber(bytes, record + recordTableLengthAt, 4));
    }
    return font;
}

std::string findName(const std::string& table, NameId id) {
    for (std::size_t i = 0; i < readNumber(table, nameTableCountAt, 2); ++i) {
        const auto field = [&](NameField n) {
            return readNumber(table, nameHeaderSize + i * nameRecordSize + 2 * n, 2);
        };
        // The same name may be stored for several platforms and languages; only the record of the
        // kept kind is taken.
        if (std::array{field(Platform), field(Encoding), field(Language)} == nameKind &&
            field(Id) == static_cast<std::size_t>(id))
            return table.substr(readNumber(table, nameTableTextsAt, 2) + field(Start), field(Length));
    }
    // Since main opens the output only after both fonts are done, nothing is written when either
    // text is missing.
    throw std::runtime_error("the font does not state its copyright and licence");
}

// Works for ASCII only, where the high byte of each UTF-16 unit is zero: "Ze" becomes 0 Z 0 e.
std::string utf16(const std::string& ascii) {
    std::string text;
    for (const char letter : ascii)
        text += {'\0', letter};
    return text;
}

Font renamed(Font font, const std::string& style) {
    std::string& table = font.at("name");
    // The two texts taken over are copied before the table is cleared below. The map also sorts
    // the records by their number, the order that a name table requires.
    const std::map<NameId, std::string> names{
        {NameId::Copyright, findName(table, NameId::Copyright)},
        {NameId::Family, utf16("Zintel")},
        {NameId::Style, utf16(style)},
        {NameId::Unique, utf16("Zintel " + style)},
        {NameId::Full, utf16("Zintel " + style)},
        {NameId::PostScript, utf16("Zintel-" + style)},
        {NameId::Licence, findName(table, NameId::Licence)},
    };

    table.clear();
    // With 7 names the texts start at 6 + 7 * 12 = 90.
    writeNumbers(table, 2, {0, names.size(), nameHeaderSize + names.size() * nameRecordSize});
    std::string texts;
    for (const auto& [id, text] : names) {
        writeNumbers(table, 2, {nameKind[0], nameKind[1], nameKind[2]});
        // The start of a text counts from the first text, so it is the size of what was gathered
        // before this one.
        writeNumbers(table, 2, {static_cast<std::size_t>(id), text.size(), texts.size()});
        texts += text;
    }
    table += texts;
    return font;
}

// The sum wraps at 32 bits, as the format wants. The size must be a multiple of four, or the last
// read throws.
std::uint32_t checksum(const std::string& paddedTable) {
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < paddedTable.size(); at += 4)
        sum += readNumber(paddedTable, at, 4);
    return sum;
}

/// The font as it stands in a collection, `offset` bytes into the file.
std::string fontBytes(const Font& font, std::size_t offset) {
    // Finds the largest power of two that is not above the number of tables. For 10 tables it is
    // 8: 3 steps, a search range of 8 * 16 = 128, and 160 - 128 = 32 bytes left over.
    std::size_t searchSteps = 0;
    while (std::size_t{2} << searchSteps <= font.size())
        ++searchSteps;
    const std::size_t searchRange = tableRecordSize << searchSteps;
    const std::size_t recordsSize = font.size() * tableRecordSize;

    std::string directory;
    writeNumbers(directory, 4, {version1});
    writeNumbers(directory, 2, {font.size(), searchRange, searchSteps, recordsSize - searchRange});
    std::string tables;
    // The map yields the tags in ascending order, which readers rely on for a binary search in the
    // directory.
    for (const auto& [tag, table] : font) {
        // The outer remainder keeps a table whose size is already a multiple of four from getting
        // four more bytes; one of 10 bytes gets 2. The record still states the unpadded size.
        const std::string padded = table + std::string((4 - table.size() % 4) % 4, '\0');
        directory += tag;
        writeNumbers(directory, 4,
                     {checksum(padded), offset + fontHeaderSize + recordsSize + tables.size(), table.size()});
        tables += padded;
    }
    return directory + tables;
}

std::string collectionBytes(const std::vector<Font>& fonts) {
    std::string header = "ttcf";
    writeNumbers(header, 4, {version1, fonts.size()});
    // The header also holds one start per font, still to be written: for two fonts it takes 12 + 4
    // * 2 = 20 bytes. Each start depends on this, so it must be known before the loop.
    const std::size_t headerSize = header.size() + 4 * fonts.size();
    std::string body;
    for (const Font& font : fonts) {
        writeNumbers(header, 4, {headerSize + body.size()});
        body += fontBytes(font, headerSize + body.size());
    }
    return header + body;
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 4)
            throw std::runtime_error("usage: make_font OUTPUT REGULAR.ttf BOLD.ttf");
        const std::string bytes =
            collectionBytes({renamed(readFont(argv[2]), "Regular"), renamed(readFont(argv[3]), "Bold")});
        // The flush brings a failed write to light while the stream can still be tested; its
        // destructor would swallow the failure.
        if (!(std::ofstream(argv[1], std::ios::binary) << bytes << std::flush))
            throw std::runtime_error(std::string("cannot write ") + argv[1]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "make_font: " << error.what() << '\n';
        return 1;
    }
}
