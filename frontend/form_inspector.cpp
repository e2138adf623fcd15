#include "frontend/form_inspector.hpp"

#include "frontend/platform/text.hpp"
#include "frontend/platform/widgets.hpp"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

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
    infoMemo->viewport()->setBackgroundRole(QPalette::Window);
    value->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ComboBox->setEditable(true);
    ComboBox->setInsertPolicy(QComboBox::NoInsert);
    ComboBox->setDuplicatesEnabled(true);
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
    const QObject visit;
    connect(ComboBox->lineEdit(), &QLineEdit::returnPressed, &visit, [&] { evaluate(inspection); });
    ComboBox->setFocus();
    adjustSize();
    move(screen()->availableGeometry().center() - rect().center());
    return exec() == Accepted;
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

void Tinspector::evaluate(const Inspection& inspection) {
    const QString expression = ComboBox->currentText();
    if (expression.isEmpty())
        return;
    const std::optional<std::string> result = inspection.evaluate(fromQt(expression));
    if (result)
        ComboBox->addItem(expression);
    value->setPlainText(!result ? "ungültiger Ausdruck" : result->empty() ? "undefiniert" : toQt(*result));
    ComboBox->lineEdit()->selectAll();
}

} // namespace orvel
