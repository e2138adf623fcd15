// The main window as the play loop sees it.
#include "frontend/form_orvel/form_orvel.hpp"

#include "frontend/form_graphic.hpp"
#include "frontend/form_inspector.hpp"
#include "frontend/form_script.hpp"
#include "frontend/platform/console_view.hpp"
#include "frontend/platform/text.hpp"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>

namespace orvel {

// With 70 columns set and room for 64 the answer is 64. Before the window is shown its size means
// nothing yet, so the set number counts.
int TOrvelForm::columns() const {
    // The screen may be narrower than the columns that are set: text is broken where it can still be read.
    const int columns = settings_.display.FColMax;
    return isVisible() ? std::min(columns, textarea->visibleColumns()) : columns;
}

int TOrvelForm::rows() const {
    // The screen may show fewer rows than are set, and a longer page would scroll away unread.
    const int rows = settings_.display.FRowMax;
    return isVisible() ? std::min(rows, textarea->visibleRows()) : rows;
}

int TOrvelForm::lineCount() const {
    return textarea->lineCount();
}

void TOrvelForm::append(std::string_view text, TextStyle style) {
    textarea->append(toQt(text), style);
}

void TOrvelForm::clear() {
    textarea->clearText();
}

void TOrvelForm::showInput(std::string_view typed, std::size_t caret) {
    // The caret is passed on as it stands, so it fits only while `toQt` makes one character from
    // each byte.
    textarea->showInput(toQt(typed), static_cast<int>(caret));
}

void TOrvelForm::coverLastLine(std::string_view text) {
    textarea->coverLastLine(toQt(text));
}

void TOrvelForm::uncoverLastLine() {
    textarea->uncoverLastLine();
}

void TOrvelForm::markLine(int line) {
    textarea->markLine(line);
}

void TOrvelForm::addToTranscript(std::string_view text) {
    transcriptForm_->addText(text);
}

int TOrvelForm::statusColumns() const {
    // The status line has the console's font, so the console's cell measures it too. A part of a
    // column is dropped: 565 pixels at 8 each give 70.
    return statusline->width() / textarea->cell().width();
}

void TOrvelForm::showStatus(std::string_view caption) {
    showCaption(caption);
}

// Status and caption share one label, and the later text replaces the earlier.
void TOrvelForm::showCaption(std::string_view caption) {
    statusline->setText(toQt(caption));
}

// The picture window loads from a path, so the data goes through a file that each picture
// overwrites. `LoadPicture` has read it completely when it returns. False means that the file
// could not be written; a picture that cannot be decoded still gives true.
bool TOrvelForm::showPicture(std::string_view caption, std::string_view jpeg) {
    const Path file = FDataDir / "temp.jpg";
    if (!replaceFile(file, jpeg))
        return false;
    pictureForm_->LoadPicture(file, toQt(caption));
    return true;
}

void TOrvelForm::closePicture() {
    // Closing only hides the window, and the next picture uses it again.
    pictureForm_->close();
}

void TOrvelForm::handleEvents() {
    // Handles what is pending and returns without waiting.
    QCoreApplication::processEvents();
}

void TOrvelForm::waitForEvents() {
    // The inspector is modal and would keep keys from the console, so it must be hidden before the
    // wait begins.
    inspector->stepAside();
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TOrvelForm::showMessage(MessageKind kind, std::string_view text) {
    showMessageBox(this, kind, toQt(text));
}

Answer TOrvelForm::askToSave() {
    return askYesNoAbort(this, "Spielstand speichern?");
}

std::optional<Path> TOrvelForm::chooseFileToSave() {
    return chooseSaveName(this, "Spielstand speichern", {"Spielstand (*.memo)", "*.memo"}, FDataDir);
}

bool TOrvelForm::confirmOverwrite(const Path& file) {
    return mayOverwrite(this, file);
}

std::optional<Path> TOrvelForm::chooseFileToRestore() {
    // The shared dialog is used here, whereas saving always starts from the data folder.
    return FileOpenDialog.chooseFile({"Spielstanddateien (*.memo)", "*.memo *.mem"}, "memo");
}

bool TOrvelForm::inspect(const Inspection& inspection) {
    // Blocks the play loop until the dialog ends. An expression that waits for a key comes back
    // into `waitForEvents` from inside this call.
    return inspector->inspect(inspection);
}

} // namespace orvel
