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
    /// Frees the console for a function that is being evaluated and waits for a key there.
    void stepAside();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setContext(const Inspection& inspection);
    void ComboBoxKeyPress(const Inspection& inspection);
    std::optional<std::string> evaluate(const Inspection& inspection, const QString& expression);

    QPlainTextEdit* infoMemo;
    QComboBox* ComboBox;
    QPlainTextEdit* value;
    bool evaluating_ = false;
    bool steppedAside_ = false;
};

} // namespace orvel
