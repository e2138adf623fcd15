/*
 * Lets the user type or pick one path and hands it back through the caller's variable. `choose`
 * loads the field, runs the dialog and writes the path back only after OK. The button "Auswahl"
 * merely fills the field, so a picked file still needs that OK.
 */
#include "frontend/form_autostart.hpp"

#include "frontend/platform/text.hpp"
#include "frontend/platform/widgets.hpp"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvel {

TAutoForm::TAutoForm(QWidget* parent, const Path& folder)
    : QDialog(parent), edit(make<QLineEdit>("edit")), openDialog_(this, folder) {
    setWindowTitle("Autostart");
    auto* label = new QLabel("Folgende Datei beim Programmstart automatisch laden:");
    label->setBuddy(edit);
    edit->setMinimumWidth(label->sizeHint().width());
    auto* bSelect = make<QPushButton>("bSelect", "Auswahl");
    // Otherwise Enter could press this button instead of confirming the dialog.
    bSelect->setAutoDefault(false);
    connect(bSelect, &QPushButton::clicked, this, [this] { bSelectClick(); });

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(label, 0, 0, 1, 2);
    layout->addWidget(edit, 1, 0);
    layout->addWidget(bSelect, 1, 1);
    layout->addWidget(makeOkCancel(*this), 2, 0, 1, 2);
}

bool TAutoForm::choose(Path& story) {
    // Set on each run, so what was typed before a cancel does not come back.
    edit->setText(pathToQt(story));
    edit->setFocus();
    if (exec() != Accepted)
        return false;
    // The next start may be in another folder.
    story = edit->text().isEmpty() ? Path() : absolute(pathFromQt(edit->text()));
    // An emptied field gives an empty path and still counts as accepted.
    return true;
}

void TAutoForm::bSelectClick() {
    if (const std::optional<Path> file = openDialog_.chooseFile({"Alle Dateien", "*"}))
        edit->setText(pathToQt(*file));
}

} // namespace orvel
