// The printer, with the choices made in its set-up dialog.
#pragma once

#include <QFont>

#include <memory>

class QPrinter;
class QWidget;

namespace orvel {

class Printer {
public:
    Printer();
    ~Printer();

    /// False when cancelled.
    bool setUp(QWidget* owner);
    /// Prints a text as the job "Orvel" and reports a failure. Asks where to when there is no printer.
    void print(QWidget* owner, const QString& text, const QFont& font);

private:
    /// Looking for printers can take seconds, so it waits until one is needed.
    QPrinter& device();

    std::unique_ptr<QPrinter> device_;
};

} // namespace orvel
