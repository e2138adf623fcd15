/*
 * Copies story lines to a file and, if the display asks for it, converts them through a table
 * built at compile time. Both create and append go through open, and a failure to open or write
 * ends in fail, which closes the file, so TranscriptOpen tells whether it worked. The report is
 * written straight to the cells, past the output line.
 */
#include "dosmachine/screen/transcript.hpp"

#include "dosmachine/platform/code_page.hpp"
#include "dosmachine/screen/drive.hpp"

#include <array>

namespace kvz {
namespace {

/// The character in Windows-1252, or a likeness where that has none.
constexpr char toWindows(char character) {
    constexpr char windowsBullet = static_cast<char>(149);
    // ƒ is U+0192, so the low byte of its code point, which the default case would keep, is 146
    // and not 131.
    constexpr char windowsFlorin = static_cast<char>(131);
    if (contains("░▒▓█▄▀"_dos, character))
        return '#';
    if (contains("┤╣╗╝┐└┴┬├┼╚╔╩╦╠╬┘┌"_dos, character))
        return '*';
    switch (character) {
    case U'│'_dos:
    case U'║'_dos: return '|';
    case U'─'_dos:
    case U'═'_dos:
    case U'\u00AD'_dos: return '-';
    case U'ı'_dos: return 'i';
    case U'´'_dos: return '`';
    case U'‗'_dos: return '_';
    case U'■'_dos: return windowsBullet;
    case U'\u00A0'_dos: return ' ';
    case U'ƒ'_dos: return windowsFlorin;
    // For ä, U+00E4, the low byte 228 is also its code in Windows-1252.
    default: return static_cast<char>(toUnicode(character));
    }
}

constexpr auto TranscriptCharTable = [] {
    std::array<char, byteValues> table{};
    for (std::size_t code = 0; code < table.size(); ++code)
        table[code] = toWindows(static_cast<char>(code));
    return table;
}();

} // namespace

bool Transcript::create(const std::filesystem::path& path) {
    return open(path, LineFile::Mode::Create);
}

bool Transcript::append(const std::filesystem::path& path) {
    if (open(path, LineFile::Mode::Append))
        WriteTranscriptLine("----");
    // Opening alone is not enough: writing the separator can fail too, and that closes the file
    // again.
    return TranscriptOpen();
}

void Transcript::WriteTranscriptLine(std::string_view line) {
    if (!TranscriptOpen())
        return;
    std::string TranscriptLine = cut(line, lineCapacity);
    if (display_.TranscriptConvert) {
        for (char& character : TranscriptLine)
            character = TranscriptCharTable[byteOf(character)];
    }
    if (!file_.writeLine(TranscriptLine))
        fail();
}

bool Transcript::open(const std::filesystem::path& path, LineFile::Mode mode) {
    // Set before opening, so a failed attempt also replaces the name.
    name_ = shownFileName(path.filename().native()) + shownName(path.extension().native());
    if (!file_.open(path, mode))
        fail();
    return TranscriptOpen();
}

void Transcript::fail() {
    close();
    cells_.writeLine("Fehler beim Erstellen des Manuskripts. Manuskript geschlossen.");
    cells_.writeLine();
    // These lines went past countLine, so without this the next prompt would come two lines late.
    window_.addLines(2);
}

} // namespace kvz
