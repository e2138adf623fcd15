// The text codes for pages, hyphens, tabs and indents.
#include "dosmachine/text/formatter.hpp"

#include <algorithm>

namespace kvz {

void Formatter::pageBreak() {
    output_.EndParagraph();
    window_.MorePrompt();
}

/// A hyphen appears only where the syllable after it would not fit the screen.
void Formatter::softHyphen(std::string_view following) {
    // The search starts at index 1, so a separator in first place does not end the syllable. The
    // one found is counted in: "ken haus" needs 4 columns.
    const std::size_t end = following.find_first_of(" -/", 1);
    const std::size_t syllable = end == std::string_view::npos ? following.size() : end + 1;
    if (output_.visibleLength() + static_cast<int>(syllable) > screenColumns)
        output_.appendToLine('-');
}

void Formatter::tab(int width) {
    // A width of 0 would divide by zero below.
    if (width == 0)
        return;
    // The next multiple of the width: with width 8, column 10 leads to 16, and column 16, already
    // on a stop, to 24.
    const Byte stop = toByte(width * (output_.column() / width + 1));
    if (stop > screenColumns)
        output_.EndLine();
    else
        padTo(stop);
}

void Formatter::columnAndIndent(CodeReader& reader) {
    const std::optional<char> modifier = reader.character();
    const std::optional<char> letter = reader.character();
    if (!modifier || !letter)
        return;
    // '@' stands for column 0 and 'A' for 1, so 'J' gives 10. Characters below '@' count as 0.
    const int column = std::max(byteOf(*letter) - '@', 0);
    // ':' pads and nothing more, '+' also sets the hanging indent, '=' sets the right indent as
    // well, and '-' sets the right indent alone.
    if (contains("+:=", *modifier))
        padTo(column);
    if (contains("+=", *modifier))
        output_.setHangingIndent(column);
    if (contains("-=", *modifier))
        output_.setRightIndent(column);
}

void Formatter::padTo(int column) {
    // A column already passed gives 0 blanks.
    write(std::string(std::clamp(column - output_.column(), 0, screenColumns), ' '));
}

} // namespace kvz
