/*
 * Keeps one lazily created print device that the set-up dialog changes and each print job uses, so
 * choices last as long as the Printer. Printing opens the dialog itself if the device has no
 * destination, then lays the text out as a document and checks the device for an error.
 */
#include "frontend/platform/printer.hpp"

#include "frontend/platform/dialogs.hpp"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>

namespace orvel {

Printer::Printer() = default;
// Defined here because the unique_ptr can only delete a QPrinter whose type is complete.
Printer::~Printer() = default;

bool Printer::setUp(QWidget* owner) {
    // The dialog works on the shared device, which is how its choices reach a later print.
    QPrintDialog dialog(&device(), owner);
    dialog.setWindowTitle("Drucker einrichten");
    // Its button says "Drucken", but nothing is printed yet.
    if (const auto* buttons = dialog.findChild<QDialogButtonBox*>({}, Qt::FindDirectChildrenOnly))
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText("OK");
    return dialog.exec() == QDialog::Accepted;
}

void Printer::print(QWidget* owner, const QString& text, const QFont& font) {
    QPrinter& printer = device();
    // Printing to a file needs no printer name, so only the lack of both counts as no destination.
    // Cancelling the dialog then drops the job without a message.
    if (printer.printerName().isEmpty() && printer.outputFileName().isEmpty() && !setUp(owner))
        return;

    // Spacing that evens out screen pixels has no place on paper.
    QFont paperFont = font;
    paperFont.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    QTextDocument document;
    document.setDefaultFont(paperFont);
    document.setPlainText(text);
    document.print(&printer);
    // QTextDocument::print returns nothing, so a failure has to be read from the printer's state
    // afterwards.
    if (printer.printerState() == QPrinter::Error)
        showMessageBox(owner, MessageKind::Warning, "Der Text kann nicht gedruckt werden");
}

QPrinter& Printer::device() {
    if (!device_) {
        device_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        device_->setDocName("Orvel");
    }
    return *device_;
}

} // namespace orvel
