// The dialog "Autostart": the story to open when the command line names none.
#pragma once

#include "frontend/platform/dialogs.hpp"

#include <QDialog>

class QLineEdit;

namespace orvel {

class TAutoForm : public QDialog {
public:
    /// Its file dialog opens in `folder` at first.
    TAutoForm(QWidget* parent, const Path& folder);

    /// Runs the dialog. False when it was cancelled, which leaves the story as it was.
    bool choose(Path& story);

private:
    void bSelectClick();

    QLineEdit* edit;
    OpenDialog openDialog_;
};

} // namespace orvel
