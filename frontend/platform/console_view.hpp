// The text area of the main window: a text widget that only grows at its end, with a block caret. It is
// read-only for the toolkit; keys go to its owner, who tells it what to show.
#pragma once

#include "frontend/files/colours.hpp"
#include "frontend/play/console.hpp"

#include <QImage>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <functional>
#include <optional>

namespace orvel {

/// The most characters that the console and the transcript hold. The oldest make room for more.
constexpr int maxTextLength = 524288;

class ConsoleView : public QPlainTextEdit {
public:
    explicit ConsoleView(QWidget* parent);

    std::function<void(const QKeyEvent&)> onKeyDown = [](const QKeyEvent&) {};
    /// Text that comes from an input method and not with a key.
    std::function<void(const QString&)> onText = [](const QString&) {};
    std::function<void()> onKeyUp = [] {};

    /// Changes all text, old and new; styles stay.
    void setLook(const QFont& font, Colour text, Colour background);
    QSize cell() const { return FCaretBitmap.size(); }
    int visibleRows() const;
    /// Of whole cells beside the margin.
    int visibleColumns() const;
    /// The whole text, broken into lines as it is on the screen.
    QStringList screenLines() const;

    // As in `Console`.
    int lineCount() const;
    void append(const QString& text, TextStyle style);
    void clearText();
    void showInput(const QString& typed, int caret);
    void coverLastLine(const QString& text);
    void uncoverLastLine();
    void markLine(int line);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// True for an event that must not reach the text widget.
    static bool TextAreaWndProc(const QEvent& event);
    /// The last screen line, in which the caret stands while text is written.
    QTextLine CaretLine() const;
    const QTextLayout& layoutOf(const QTextBlock& paragraph) const;
    int textLength() const;
    /// Selects the last `length` characters.
    QTextCursor tail(int length) const;
    void endOverlongParagraph();
    void dropOldestText();
    void setMark(int line, QChar mark);
    void placeCaret(int position);

    /// One cell in the colour that turns the background into the text colour, and back.
    QImage FCaretBitmap{1, 1, QImage::Format_RGB32};
    int finishedLines_ = 0; ///< screen lines of all paragraphs ever ended
    int tailLength_ = 0;    ///< of the text at the end that will be replaced: typed input, or a cover
    std::optional<QTextDocumentFragment> covered_;
    std::optional<int> markedLine_;
};

} // namespace orvel
