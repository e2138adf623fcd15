/*
 * Breaks a styled text into parts of about one line, appends each part to the console in its
 * styles, and halts for a key when the page is full. A page starts at the line count that
 * startPage stored last, so clearing, scrolling away and waiting for a key each begin a new one. A
 * "q" pressed during a wait is only remembered until takeQuitKey fetches it.
 */
#include "frontend/play/screen.hpp"

#include "engine/strlib/charset.hpp"
#include "frontend/play/at_scope_end.hpp"
#include "frontend/play/input_line.hpp"

#include <algorithm>

namespace orvel {
namespace {

/// Hands a text to the console bit by bit, each bit in its style.
class StyledWriter {
public:
    StyledWriter(Console& console, const RenderedText& rendered)
        : console_(console), rendered_(rendered), nextChange_(rendered.styles.begin()) {}

    std::size_t position() const { return position_; }

    // A style change at end itself is left for the next call, since no character before end needs
    // it.
    void writeUpTo(std::size_t end) {
        for (; nextChange_ != rendered_.styles.end() && nextChange_->position < end; ++nextChange_) {
            append(nextChange_->position);
            style_ = nextChange_->style;
        }
        append(end);
    }

private:
    void append(std::size_t end) {
        if (end > position_)
            console_.append(std::string_view(rendered_.text).substr(position_, end - position_), style_);
        position_ = end;
    }

    Console& console_;
    const RenderedText& rendered_;
    std::vector<StyleChange>::const_iterator nextChange_;
    TextStyle style_ = TextStyle::Plain;
    std::size_t position_ = 0;
};

/// A part ends behind a line break or at the next multiple of the console's width, so it adds about one line.
std::size_t endOfPart(std::string_view text, std::size_t start, std::size_t columns) {
    const std::string_view piece = text.substr(start, columns - start % columns);
    // Without a line break find gives npos, and min picks the last character of the piece. A break
    // at index 5 of a text read from 0 ends the part at 6. An empty piece would make size() - 1
    // wrap round, so start must lie inside the text, as the loop in write ensures.
    return start + std::min(piece.find('\n'), piece.size() - 1) + 1;
}

} // namespace

void Screen::write(const RenderedText& rendered) {
    console_.addToTranscript(rendered.text);
    StyledWriter writer(console_, rendered);
    while (writer.position() < rendered.text.size()) {
        writer.writeUpTo(endOfPart(rendered.text, writer.position(), console_.columns()));
        pauseIfPageIsFull();
    }
}

void Screen::pauseIfPageIsFull() {
    // With 25 rows the page is full after 24 new lines.
    if (console_.lineCount() - FPageStart < console_.rows() - 1)
        return;
    console_.coverLastLine("[Leertaste]");
    const AtScopeEnd goOn([this] {
        console_.uncoverLastLine();
        startPage();
    });
    WaitKey();
}

void Screen::clear() {
    console_.clear();
    startPage();
}

void Screen::ClearScreen() {
    console_.append(std::string(console_.rows(), '\n'), TextStyle::Plain);
    startPage();
}

char Screen::WaitKey() {
    const char key = lowerCase(keyboard_.waitFor(Wait::Key, isInputCharacter).character);
    startPage();
    if (key == 'q')
        quitKey_ = true;
    return key;
}

void Screen::showStatus(std::string caption) {
    caption_ = std::move(caption);
    console_.showStatus(caption_);
}

void Screen::showCaption(std::string caption) {
    caption_ = std::move(caption);
    console_.showCaption(caption_);
}

} // namespace orvel
