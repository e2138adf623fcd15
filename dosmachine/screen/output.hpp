// The output line: running text is gathered here, wrapped, and written to screen and transcript a line at a
// time.
#pragma once

#include "dosmachine/screen/text_window.hpp"
#include "dosmachine/screen/transcript.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kvz {

/// The bytes in the output line that switch the colour and take no room.
enum class ColourByte : char { Normal = 1, Highlight = 2 };

/// Shown as a blank, but no place to break a line.
constexpr char hardBlank = 4;

/// Separates the lines of a collected text.
constexpr char StatusLineBreak = 31;

/// What stands before an item of the inventory.
inline constexpr std::string_view ItemPrefix = "  - ";

class Output {
public:
    Output(const World& world, TextScreen& cells, TextWindow& window, Transcript& transcript);

    void WriteWrapped(std::string_view text);
    void EndLine();

    /// Does nothing when nothing has been written since the last line end.
    void EndParagraph();

    /// Shows the line so far and leaves the cursor behind it.
    void FlushPartialLine();

    /// Whether anything but the margin waits in the line.
    bool holdsText() const { return LineBuffer.size() > marginLength_; }

    /// Someone else has just ended the row on the screen.
    void setLineFresh() { LineFresh = true; }

    /// Runs `print` and returns what it wrote instead of showing it.
    template <typename Print>
    std::string collect(Print print) {
        const ScopedValue collecting(StatusBuffer, std::string());
        print();
        return *StatusBuffer;
    }

    // For the text codes.

    /// Appends to the line itself, even while collecting, and does not wrap.
    void appendToLine(char character);
    void appendToLine(ColourByte colour);

    void setHangingIndent(int columns) { HangingIndent = columns; }
    void setRightIndent(int columns) { RightIndent = columns; }

    /// The characters in the line, margin included.
    int visibleLength() const { return static_cast<int>(LineBuffer.size()) - ColourByteCount; }

    /// How far the text has come from the left margin.
    int column() const;

    /// 0 when there is none.
    char lastCharacter() const;
    void removeLastCharacter();

private:
    /// The room for a wrapped line: its width, and the blanks that it starts with.
    struct Measure {
        std::size_t width;
        std::size_t lead;
    };

    /// Where a line is wrapped: the end of what is written and the start of what goes on.
    struct Break {
        std::size_t end;
        std::size_t rest;
    };

    bool CollectMode() const { return StatusBuffer.has_value(); }
    Measure measure() const;
    Break findBreak(Measure room) const;
    void startLine(std::string_view text = {});
    void FlushLineBuffer(std::string_view line);
    std::string show(std::string_view line);

    const World& world_;
    TextScreen& cells_;
    TextWindow& window_;
    Transcript& transcript_;

    std::string LineBuffer;
    std::optional<std::string> StatusBuffer; ///< There while output is being collected.
    std::size_t marginLength_ = 0;
    int ColourByteCount = 0;
    int HangingIndent = 0;
    int RightIndent = 0;
    bool LineFresh = false;
};

} // namespace kvz
