/*
 * Evaluates typed expressions while the story stands still at one place. `inspect` waits in an
 * event loop of its own, in which Enter evaluates and shows the value and closing the dialog ends
 * the visit. An expression may call a function that needs the console: `stepAside` then hides the
 * dialog and notes it, and `ComboBoxKeyPress` brings it back after the evaluation. If the story is
 * left meanwhile, `evaluate` ends the visit as if it had been cancelled.
 */
#include "frontend/form_inspector.hpp"

#include "engine/global.hpp"
#include "frontend/platform/text.hpp"
#include "frontend/platform/widgets.hpp"
#include "frontend/play/keyboard.hpp"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <exception>
#include <utility>

namespace orvel {
namespace {

QPlainTextEdit* makeMemo(const char* name, int lines) {
    auto* memo = make<QPlainTextEdit>(name);
    memo->setReadOnly(true);
    memo->setFixedHeight(memo->fontMetrics().lineSpacing() * lines + 14);
    return memo;
}

} // namespace

Tinspector::Tinspector(QWidget* parent)
    : QDialog(parent), infoMemo(makeMemo("infoMemo", 2)), ComboBox(make<QComboBox>("ComboBox")),
      value(makeMemo("value", 5)) {
    setWindowTitle("Inspect");
    // Needed because the dialog is opened with `show`, which does not make it modal as `exec`
    // would.
    setModal(true);
    infoMemo->viewport()->setBackgroundRole(QPalette::Window);
    value->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ComboBox->setEditable(true);
    // Qt would otherwise list whatever is entered; `ComboBoxKeyPress` adds only expressions that
    // could be evaluated.
    ComboBox->setInsertPolicy(QComboBox::NoInsert);
    ComboBox->setDuplicatesEnabled(true);
    // Qt's own completer would fill in earlier expressions while a new one is being typed.
    ComboBox->setCompleter(nullptr);
    ComboBox->setFixedWidth(fontMetrics().averageCharWidth() * 56);

    auto* layout = new QFormLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addRow(infoMemo);
    layout->addRow("Ausdruck:", ComboBox);
    layout->addRow("Wert:", value);
    layout->addRow(makeOkCancel(*this));
}

bool Tinspector::inspect(const Inspection& inspection) {
    setContext(inspection);
    // The loop of `exec` would end when the dialog steps aside.
    QEventLoop visit;
    connect(this, &QDialog::finished, &visit, &QEventLoop::exit);
    // With `visit` as their context both connections end when this function returns, so the
    // reference to `inspection` is not used later.
    connect(ComboBox->lineEdit(), &QLineEdit::returnPressed, &visit, [&] { ComboBoxKeyPress(inspection); });
    ComboBox->setFocus();
    adjustSize();
    move(screen()->availableGeometry().center() - rect().center());
    show();
    return visit.exec() == Accepted;
}

void Tinspector::stepAside() {
    // Every wait of the play loop comes through here, so a dialog that is not open must be left
    // alone.
    if (isVisible()) {
        steppedAside_ = true;
        hide();
    }
}

void Tinspector::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Enter evaluates; it must not press a button as well.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

void Tinspector::setContext(const Inspection& inspection) {
    infoMemo->setPlainText(toQt(inspection.place.file + " Zeile:" + std::to_string(inspection.place.line) +
                                " Funktion:" + inspection.function));
    value->clear();
}

void Tinspector::ComboBoxKeyPress(const Inspection& inspection) {
    const QString expression = ComboBox->currentText();
    // Events can arrive during an evaluation, and a second Enter must not start another inside it.
    if (expression.isEmpty() || evaluating_)
        return;
    const std::optional<std::string> result = evaluate(inspection, expression);
    if (result)
        ComboBox->addItem(expression);
    // No result means an invalid expression, whereas an empty one means an undefined value.
    value->setPlainText(!result ? "ungültiger Ausdruck" : result->empty() ? "undefiniert" : toQt(*result));
    ComboBox->lineEdit()->selectAll();
    // Reads and clears the mark in one step, so the next evaluation starts without it.
    if (std::exchange(steppedAside_, false)) {
        show();
        ComboBox->setFocus();
    }
}

/// The toolkit is below this call, so no exception may leave it.
std::optional<std::string> Tinspector::evaluate(const Inspection& inspection, const QString& expression) {
    const ScopedValue evaluating(evaluating_, true);
    try {
        return inspection.evaluate(fromQt(expression));
    } catch (const Unwind&) {
        // The story is being left, and the play loop goes on with that once the dialog has ended.
        steppedAside_ = false;
        // This emits `finished`, which ends the loop in `inspect` with a result other than
        // `Accepted`.
        reject();
        return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace orvel
