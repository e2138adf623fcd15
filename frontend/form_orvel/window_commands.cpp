// The menu items that open another window: the settings dialogs, the transcript, the help, the about box.
#include "frontend/form_orvel/form_orvel.hpp"

#include "frontend/form_about.hpp"
#include "frontend/form_autostart.hpp"
#include "frontend/form_editkeys.hpp"
#include "frontend/form_script.hpp"
#include "frontend/form_window.hpp"
#include "frontend/platform/help_viewer.hpp"

namespace orvel {

// The dialog works on its own copy, so cancelling leaves settings_ untouched.
void TOrvelForm::options_windowClick() {
    displayForm_->SetValues(settings_.display);
    if (displayForm_->exec() != QDialog::Accepted)
        return;
    // After this message the work goes on deliberately to the steps below: colours and font have
    // been taken over, and only the window's size keeps its old values.
    if (!displayForm_->GetValues(settings_.display))
        showMessageBox(this, MessageKind::Error, "Spalten und Zeilen müssen ganze Zahlen sein.");
    // The new settings are applied to the window before the play loop hears of the change.
    ApplyDisplaySettings();
    saveOptions();
    play_.displayChanged();
}

// The options are written only if the dialog reports a change to be kept.
void TOrvelForm::options_keysClick() {
    if (keysForm_->edit(settings_.FKeys))
        saveOptions();
}

void TOrvelForm::options_AutostartClick() {
    if (autostartForm_->choose(settings_.FAutoload))
        saveOptions();
}

void TOrvelForm::options_scriptClick() {
    transcriptForm_->run();
}

void TOrvelForm::help_contentClick() {
    showHelp(*this, helpFile_);
}

void TOrvelForm::help_infoClick() {
    aboutForm_->run("Version 2.0");
}

} // namespace orvel
