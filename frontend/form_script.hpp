// The window "Spielverlauf": everything that was written or entered, also what the console has since lost.
#pragma once

#include <QDialog>

#include <deque>
#include <functional>
#include <string_view>

class QPlainTextEdit;

namespace orvel {

class Printer;

class TscriptForm : public QDialog {
public:
    /// Its command "Speichern" calls `scriptSaveClick`.
    TscriptForm(QWidget* parent, Printer& printer, std::function<void()> scriptSaveClick);

    void addText(std::string_view text);
    /// Shows the window modally.
    void run();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void scriptPrintClick();
    void scriptSelectClick();
    void scriptCopyClick();
    void LoeschenClick();

    Printer& printer_;
    /// The widget holds the text only while it is shown; in play, adding to it would cost a layout.
    std::deque<char> text_;
    QPlainTextEdit* RichEdit;
};

} // namespace orvel
