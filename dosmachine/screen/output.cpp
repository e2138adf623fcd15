#include "dosmachine/screen/output.hpp"

#include <algorithm>

namespace kvz {
namespace {

bool isColourByte(char character) {
    return byteOf(character) <= toByte(ColourByte::Highlight);
}

} // namespace

Output::Output(const World& world, TextScreen& cells, TextWindow& window, Transcript& transcript)
    : world_(world), cells_(cells), window_(window), transcript_(transcript) {
    startLine();
}

void Output::WriteWrapped(std::string_view text) {
    LineFresh = false;
    if (CollectMode()) {
        appendCut(*StatusBuffer, text, textCapacity);
        return;
    }
    appendCut(LineBuffer, text, textCapacity);
    const Measure room = measure();
    while (visibleLength() > static_cast<int>(room.width)) {
        const Break at = findBreak(room);
        const std::string rest = LineBuffer.substr(at.rest);
        FlushLineBuffer(std::string_view(LineBuffer).substr(0, at.end));
        startLine(rest);
    }
}

void Output::EndLine() {
    if (CollectMode()) {
        appendCut(*StatusBuffer, {&StatusLineBreak, 1}, textCapacity);
        return;
    }
    FlushLineBuffer(LineBuffer);
    startLine();
    LineFresh = true;
}

void Output::EndParagraph() {
    if (LineFresh)
        return;
    HangingIndent = 0;
    RightIndent = 0;
    FlushLineBuffer(LineBuffer);
    if (world_.has(DisplayBit::BlankLine))
        FlushLineBuffer({});
    if (world_.has(DisplayBit::ParagraphIndent))
        cells_.write(std::string(world_.reg(Register::TabWidth) / 2, ' '));
    startLine();
    LineFresh = true;
}

void Output::FlushPartialLine() {
    transcript_.WriteTranscriptLine(show(LineBuffer));
    LineBuffer.clear();
    marginLength_ = 0;
    ColourByteCount = 0;
}

void Output::appendToLine(char character) {
    appendCut(LineBuffer, {&character, 1}, textCapacity);
}

void Output::appendToLine(ColourByte colour) {
    if (LineBuffer.size() < textCapacity) {
        LineBuffer += static_cast<char>(colour);
        ++ColourByteCount;
    }
}

int Output::column() const {
    return CollectMode() ? static_cast<int>(StatusBuffer->size()) - ColourByteCount
                         : visibleLength() - world_.display.LeftMargin;
}

char Output::lastCharacter() const {
    const std::string& buffer = CollectMode() ? *StatusBuffer : LineBuffer;
    return buffer.empty() ? '\0' : buffer.back();
}

void Output::removeLastCharacter() {
    std::string& buffer = CollectMode() ? *StatusBuffer : LineBuffer;
    if (std::ssize(buffer) > ColourByteCount)
        buffer.pop_back();
}

/// Indents that would leave no room for text are not applied.
Output::Measure Output::measure() const {
    const std::size_t width = screenColumns - world_.display.RightMargin;
    const std::size_t lead = world_.display.LeftMargin;
    if (lead + HangingIndent + RightIndent >= width)
        return {width, lead};
    return {width - RightIndent, lead + HangingIndent};
}

/// Every break lies behind the lead, so that the line that follows is shorter than this one.
Output::Break Output::findBreak(Measure room) const {
    const std::size_t limit = room.width + ColourByteCount;
    for (std::size_t length = limit - 1; length > room.lead; --length) {
        if (LineBuffer[length - 1] == ' ')
            return {length - 1, length};
        if (LineBuffer[length - 1] == '-')
            return {length, length};
    }
    std::size_t length = 0;
    for (std::size_t visible = 0; visible < room.width && length < limit; ++length)
        visible += isColourByte(LineBuffer[length]) ? 0 : 1;
    return {length, length};
}

void Output::startLine(std::string_view text) {
    marginLength_ = measure().lead;
    LineBuffer.assign(marginLength_, ' ').append(text);
    ColourByteCount = 0;
}

/// Writes a whole line to screen and transcript, and counts it for the page.
void Output::FlushLineBuffer(std::string_view line) {
    // The width knows nothing of what already stands in the row, so a line can run over into the next.
    const auto length = static_cast<int>(std::ssize(line) - std::ranges::count_if(line, isColourByte));
    const int columns = cells_.cursor().column - 1 + length;
    // A line that fills a whole row has moved the cursor on by itself.
    const bool needsLineEnd = length < screenColumns || columns % screenColumns != 0;
    window_.makeRoom(columns / screenColumns + (needsLineEnd ? 1 : 0));

    const std::string shown = show(line);
    if (needsLineEnd)
        cells_.writeLine();
    transcript_.WriteTranscriptLine(shown);
    window_.countLine();
}

/// Writes at the cursor in the colours that the line selects, and returns the characters written.
std::string Output::show(std::string_view line) {
    std::string shown;
    shown.reserve(line.size());
    for (const char character : line) {
        if (isColourByte(character)) {
            const bool normal = ColourByte{character} == ColourByte::Normal;
            window_.setCurrentColour(normal ? world_.display.NormalColour : world_.display.HighlightColour);
        } else {
            shown += character == hardBlank ? ' ' : character;
            cells_.write(shown.back());
        }
    }
    return shown;
}

} // namespace kvz
