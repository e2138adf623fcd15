/*
 * Collects the text of the play in memory and shows it on request in a read-only window. Text is
 * added to a bounded buffer without touching the widget; opening the window copies the buffer into
 * the widget, and closing it empties the widget again. The commands of the context menu work on
 * the widget, so they see the text as it was at the opening. Only deleting reaches back to the
 * buffer.
 */
#include "frontend/form_script.hpp"

#include "frontend/platform/console_view.hpp"
#include "frontend/platform/fonts.hpp"
#include "frontend/platform/printer.hpp"
#include "frontend/platform/text.hpp"
#include "frontend/platform/widgets.hpp"

#include <QVBoxLayout>

#include <utility>

namespace orvel {

TscriptForm::TscriptForm(QWidget* parent, Printer& printer, std::function<void()> scriptSaveClick)
    : QDialog(parent), printer_(printer), RichEdit(make<QPlainTextEdit>("RichEdit")) {
    setWindowTitle("Spielverlauf");
    setMinimumSize(200, 200);
    resize(680, 500);

    RichEdit->setReadOnly(true);
    RichEdit->setFont(fixedFont("Courier New", 10));
    RichEdit->setFrameShape(QFrame::NoFrame);
    RichEdit->document()->setDocumentMargin(8);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(RichEdit);

    RichEdit->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Saving is left to the function passed in; the other commands are handled by this class.
    addCommand(*RichEdit, "scriptSave", "Speichern", std::move(scriptSaveClick));
    addCommand(*RichEdit, "scriptPrint", "Drucken", [this] { scriptPrintClick(); });
    addCommand(*RichEdit, "scriptSelect", "Alles markieren", [this] { scriptSelectClick(); });
    addCommand(*RichEdit, "scriptCopy", "Kopieren", [this] { scriptCopyClick(); });
    addCommand(*RichEdit, "Loeschen", "Löschen", [this] { LoeschenClick(); });
}

// Keeps the newest maxTextLength characters. If the text is 30 over the limit, the oldest 30 are
// dropped from the front, which a deque does without moving the rest.
void TscriptForm::addText(std::string_view text) {
    text_.insert(text_.end(), text.begin(), text.end());
    if (text_.size() > maxTextLength)
        text_.erase(text_.begin(), text_.end() - maxTextLength);
}

// exec returns only when the window is closed, so the widget is cleared after its use.
void TscriptForm::run() {
    RichEdit->setPlainText(toQt(std::string(text_.begin(), text_.end())));
    exec();
    RichEdit->clear();
}

void TscriptForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Where the end lies depends on how the lines wrap, which is only settled once the window is shown.
    RichEdit->moveCursor(QTextCursor::End);
}

void TscriptForm::scriptPrintClick() {
    printer_.print(this, RichEdit->toPlainText(), RichEdit->font());
}

void TscriptForm::scriptSelectClick() {
    RichEdit->selectAll();
}

void TscriptForm::scriptCopyClick() {
    RichEdit->copy();
}

// Both must be cleared: with the buffer left, the text would be back at the next opening.
void TscriptForm::LoeschenClick() {
    text_.clear();
    RichEdit->clear();
}

} // namespace orvel
