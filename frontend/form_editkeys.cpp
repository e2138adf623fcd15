/*
 * Edits the key texts in one row of the form for each key. `edit` copies the texts into the
 * fields, runs the dialog and copies them back only after OK, so the caller's array is never half
 * changed.
 */
#include "frontend/form_editkeys.hpp"

#include "frontend/platform/widgets.hpp"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace orvel {

TKeysForm::TKeysForm(QWidget* parent) : QDialog(parent) {
    constexpr int maxLength = 40;

    setWindowTitle("F-Tasten");
    auto* layout = new QFormLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // In the settings file a comma separates the keys, and a line break ends them.
    const QRegularExpression storable("[^,\\r\\n]*");
    // The rows start at F2: index 0 is "Edit1" with the label F2, and index 8 is "Edit9" with the
    // label F10.
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        QLineEdit* edit = edits_[i] = make<QLineEdit>(("Edit" + std::to_string(i + 1)).c_str());
        edit->setMaxLength(maxLength);
        // The validator belongs to its field and is deleted with it.
        edit->setValidator(new QRegularExpressionValidator(storable, edit));
        edit->setMinimumWidth(fontMetrics().averageCharWidth() * (maxLength + 4));
        layout->addRow('F' + QString::number(i + 2), edit);
    }
    layout->addRow(makeOkCancel(*this));
}

bool TKeysForm::edit(FunctionKeys& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i)
        edits_[i]->setText(QString::fromStdString(keys[i]));
    edits_.front()->setFocus();
    if (exec() != Accepted)
        return false;
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = edits_[i]->text().toStdString();
    return true;
}

} // namespace orvel
