// The dialog "Inspect", in which an author evaluates expressions where a story's `inspect` statement stands.
#pragma once

#include "engine/host.hpp"

#include <QDialog>

class QComboBox;
class QPlainTextEdit;

namespace orvel {

class Tinspector : public QDialog {
public:
    explicit Tinspector(QWidget* parent);

    /// Runs the dialog. False when it was cancelled.
    bool inspect(const Inspection& inspection);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setContext(const Inspection& inspection);
    void evaluate(const Inspection& inspection);

    QPlainTextEdit* infoMemo;
    QComboBox* ComboBox;
    QPlainTextEdit* value;
};

} // namespace orvel
