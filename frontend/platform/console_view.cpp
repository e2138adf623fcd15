/*
 * Shows text in a plain text document that is changed mainly at its end. The last tailLength_
 * characters are provisional: typed input or a cover, which the next showInput or uncoverLastLine
 * replaces. append first takes a cover away, makes typed input permanent, then adds its text,
 * counts the finished lines and trims the oldest. These steps end in placeCaret, which sets the
 * scroll position and repaints the caret. Keys go to the callbacks instead of editing the
 * document.
 */
#include "frontend/platform/console_view.hpp"

#include "frontend/platform/fonts.hpp"
#include "frontend/platform/widgets.hpp"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

namespace orvel {
namespace {

/// Dropping text moves everything behind it, so a good deal goes at once.
constexpr int dropReserve = 4096;
/// Every addition to a paragraph lays all of it out again, so one without end would bring the window to a
/// halt.
constexpr int longestParagraph = 4096;

QTextCharFormat formatOf(TextStyle style) {
    QTextCharFormat format;
    switch (style) {
    case TextStyle::Plain: break;
    case TextStyle::Bold: format.setFontWeight(QFont::Bold); break;
    case TextStyle::Italic: format.setFontItalic(true); break;
    case TextStyle::Underline: format.setFontUnderline(true); break;
    case TextStyle::StrikeOut: format.setFontStrikeOut(true); break;
    }
    return format;
}

} // namespace

ConsoleView::ConsoleView(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    // setReadOnly leaves selection by mouse switched on and turns input methods off, so this line
    // and the attribute below have to follow it.
    setTextInteractionFlags(Qt::NoTextInteraction);
    setUndoRedoEnabled(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::ArrowCursor);
    document()->setDocumentMargin(0);
}

void ConsoleView::setLook(const QFont& font, Colour text, Colour background) {
    // The bitmap comes first because cell() reads its size, and the margin below needs it. White
    // text on blue, ffffff and 0000ff, gives a caret of ffff00: laid over blue by XOR it shows
    // white, and over white it shows blue.
    FCaretBitmap = QImage(cellOf(font), QImage::Format_RGB32);
    FCaretBitmap.fill(QColor(toQt(text).rgb() ^ toQt(background).rgb()));
    setFont(font);
    setColours(*this, text, background);
    setViewportMargins(cell().width(), 0, 0, 0);
    placeCaret(textCursor().position());
}

int ConsoleView::visibleRows() const {
    return viewport()->height() / cell().height();
}

int ConsoleView::visibleColumns() const {
    return viewport()->width() / cell().width();
}

QStringList ConsoleView::screenLines() const {
    QStringList lines;
    for (QTextBlock paragraph = document()->begin(); paragraph.isValid(); paragraph = paragraph.next()) {
        const QString text = paragraph.text();
        if (text.isEmpty() && paragraph == document()->lastBlock())
            break;
        const QTextLayout& layout = layoutOf(paragraph);
        for (int i = 0; i < layout.lineCount(); ++i)
            lines << text.mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength())
                         .remove(QChar::LineSeparator);
    }
    return lines;
}

// Finished paragraphs stay counted after their text is dropped. A block's length includes its end
// mark, so 1 means that the last paragraph is empty and adds no line.
int ConsoleView::lineCount() const {
    const QTextBlock last = document()->lastBlock();
    return finishedLines_ + (last.length() > 1 ? layoutOf(last).lineCount() : 0);
}

void ConsoleView::append(const QString& text, TextStyle style) {
    uncoverLastLine();
    tailLength_ = 0;
    const int start = document()->lastBlock().position();
    tail(0).insertText(text, formatOf(style));
    endOverlongParagraph();

    const QTextBlock last = document()->lastBlock();
    // Appending the three lines a, b and c to an empty text ends two paragraphs and adds their
    // lines; c stays open and is left to lineCount. This must happen before old text goes, which
    // shifts positions and removes paragraphs.
    for (QTextBlock paragraph = document()->findBlock(start); paragraph != last; paragraph = paragraph.next())
        finishedLines_ += layoutOf(paragraph).lineCount();
    dropOldestText();
    placeCaret(textLength());
}

void ConsoleView::clearText() {
    clear();
    finishedLines_ = 0;
    tailLength_ = 0;
    covered_.reset();
    markedLine_.reset();
}

void ConsoleView::showInput(const QString& typed, int caret) {
    tail(tailLength_).insertText(typed, {});
    tailLength_ = static_cast<int>(typed.size());
    // With 100 characters of output, "look" typed and the caret at 2, this is 104 - 4 + 2 = 102.
    placeCaret(textLength() - tailLength_ + caret);
}

void ConsoleView::coverLastLine(const QString& text) {
    const QTextLine line = CaretLine();
    // Without a break of its own, a short cover would slip up into the line before.
    const QString cover = line.textStart() > 0 ? QChar::LineSeparator + text : text;

    QTextCursor cursor = tail(line.textLength());
    // The fragment keeps the styles of the hidden line, so uncoverLastLine can put them back with
    // the text.
    covered_ = cursor.selection();
    cursor.insertText(cover, {});
    tailLength_ = static_cast<int>(cover.size());
    placeCaret(textLength());
}

void ConsoleView::uncoverLastLine() {
    if (!covered_)
        return;
    tail(tailLength_).removeSelectedText();
    tail(0).insertFragment(*covered_);
    tailLength_ = 0;
    covered_.reset();
    placeCaret(textLength());
}

void ConsoleView::markLine(int line) {
    if (markedLine_)
        setMark(*markedLine_, ' ');
    markedLine_ = line;
    setMark(line, '>');
}

QVariant ConsoleView::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Umlauts typed with dead keys arrive through the input method, which a read-only widget would turn off.
    return query == Qt::ImEnabled    ? true
           : query == Qt::ImReadOnly ? false
                                     : QPlainTextEdit::inputMethodQuery(query);
}

bool ConsoleView::viewportEvent(QEvent* event) {
    return TextAreaWndProc(*event) || QPlainTextEdit::viewportEvent(event);
}

void ConsoleView::keyPressEvent(QKeyEvent* event) {
    onKeyDown(*event);
}

void ConsoleView::keyReleaseEvent(QKeyEvent* /*event*/) {
    onKeyUp();
}

void ConsoleView::inputMethodEvent(QInputMethodEvent* event) {
    // Text still being composed is not shown; an event that only changes it passes on an empty
    // string.
    onText(event->commitString());
}

void ConsoleView::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    placeCaret(textCursor().position());
}

void ConsoleView::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);

    // The caret does not blink, so a waiting game never wakes the processor.
    QPainter painter(viewport());
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawImage(cursorRect().topLeft(), FCaretBitmap);
}

bool ConsoleView::TextAreaWndProc(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return true;
    // With Ctrl the wheel would change the font's size, and the text would no longer fit the cells.
    case QEvent::Wheel:
        return static_cast<const QWheelEvent&>(event).modifiers().testFlag(Qt::ControlModifier);
    default: return false;
    }
}

QTextLine ConsoleView::CaretLine() const {
    const QTextLayout& layout = layoutOf(document()->lastBlock());
    return layout.lineAt(layout.lineCount() - 1);
}

const QTextLayout& ConsoleView::layoutOf(const QTextBlock& paragraph) const {
    // Paragraphs are broken into lines only when somebody asks for their size.
    document()->documentLayout()->blockBoundingRect(paragraph);
    return *paragraph.layout();
}

int ConsoleView::textLength() const {
    return document()->characterCount() - 1;
}

QTextCursor ConsoleView::tail(int length) const {
    QTextCursor cursor(document());
    cursor.setPosition(textLength() - length);
    cursor.setPosition(textLength(), QTextCursor::KeepAnchor);
    return cursor;
}

void ConsoleView::endOverlongParagraph() {
    if (document()->lastBlock().length() <= longestParagraph)
        return;
    // Where the screen breaks the line anyway, nobody sees it. Blanks alone never wrap.
    const QTextLine line = CaretLine();
    QTextCursor cursor(document());
    // If the paragraph wraps, its last screen line moves into the new paragraph: with 5000
    // characters and a last line of 40, the break goes in 4960 characters after the paragraph's
    // start. Otherwise it goes to the very end.
    cursor.setPosition(textLength() - (line.textStart() > 0 ? line.textLength() : 0));
    cursor.insertBlock();
}

void ConsoleView::dropOldestText() {
    if (textLength() <= maxTextLength)
        return;
    const int excess = textLength() - maxTextLength;
    // Cutting at a paragraph's start keeps the top line whole. With 1000 characters too many,
    // position 5096 is looked up: if its paragraph starts at 5060, 5060 characters go; if it
    // starts at 500, only the excess of 1000 goes, and the cut falls inside the paragraph.
    const int paragraphStart = document()->findBlock(excess + dropReserve).position();

    QTextCursor cursor(document());
    cursor.setPosition(std::max(excess, paragraphStart), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void ConsoleView::setMark(int line, QChar mark) {
    constexpr int markColumn = 1;
    const QTextBlock paragraph = document()->findBlockByNumber(line);
    // A line without a second character, or a number without a paragraph, gets no mark.
    if (paragraph.text().size() <= markColumn)
        return;
    QTextCursor cursor(paragraph);
    cursor.setPosition(paragraph.position() + markColumn);
    cursor.deleteChar();
    cursor.insertText(mark, {});
    placeCaret(cursor.position());
}

void ConsoleView::placeCaret(int position) {
    QTextCursor cursor(document());
    cursor.setPosition(position);
    // The first items of a long menu come back into view together with its title.
    verticalScrollBar()->setValue(markedLine_ ? *markedLine_ + 2 - visibleRows()
                                              : verticalScrollBar()->maximum());
    setTextCursor(cursor);
    viewport()->update();
}

} // namespace orvel
