// The menu "Datei", and files dropped on the window.
#include "frontend/form_orvel/form_orvel.hpp"

#include "frontend/files/text_output.hpp"
#include "frontend/platform/console_view.hpp"
#include "frontend/platform/text.hpp"
#include "frontend/platform/widgets.hpp"

#include <QMimeData>

namespace orvel {

void TOrvelForm::file_openClick() {
    const std::optional<Path> story =
        FileOpenDialog.chooseFile({"Orveldateien (*.orvel,*.data)", "*.orvel *.data *.orv *.dat"});
    if (!story)
        return;
    // The list is saved before the story starts, so it is kept whatever the story does. When the
    // list has not changed, neither the menu nor the file is touched.
    if (settings_.addRecent(*story)) {
        UpdateRecentMenu();
        saveOptions();
    }
    play_.StartStory(*story);
}

void TOrvelForm::dragEnterEvent(QDragEnterEvent* event) {
    // Only the first file counts. Without any, `value(0)` gives an empty URL, which is not a local
    // file, so the drag is refused.
    if (event->mimeData()->urls().value(0).isLocalFile()) {
        // The file is only read: the place it comes from must not take the drop for a move.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void TOrvelForm::dropEvent(QDropEvent* event) {
    // Fetched now and captured by value below, because the event is gone when the delayed call
    // runs.
    const Path file = pathFromQt(event->mimeData()->urls().value(0).toLocalFile());
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The other program waits until this returns, and a story may wait for a key.
    callLater(*this, [this, file] { guarded([&] { WMDropFiles(file); }); });
}

void TOrvelForm::WMDropFiles(const Path& file) {
    // Tested here and not at the drop, since the state may have changed before the delayed call.
    if (play_.waitingFor() != Wait::None)
        return;
    const Path lowered = file.parent_path() / lowerCaseName(file.filename().native());
    if (nameContains(lowered, ".orv") || IsCompiledStory(lowered))
        play_.StartStory(lowered);
    else
        showMessageBox(this, MessageKind::Information,
                       "Dieser Dateityp kann mit Orvel nicht geöffnet werden.");
}

void TOrvelForm::file_restoreClick() {
    play_.restoreGame();
}

void TOrvelForm::file_saveClick() {
    play_.saveGame();
}

void TOrvelForm::file_scriptClick() {
    if (const auto script = FileOpenDialog.chooseFile({"Script- und Textdateien (*.txt)", "*.txt"}, "txt"))
        play_.playScript(*script);
}

void TOrvelForm::file_exportClick() {
    // Suggests the story's own file name without its ending.
    const std::optional<Path> chosen =
        chooseSaveName(this, "Text speichern", {"Text (*.txt)", "*.txt"}, FDataDir,
                       withExtension(play_.storyFile().filename(), ""));
    if (!chosen)
        return;
    const Path file = withExtension(*chosen, ".txt");
    // Asked after the ending is set, because only then is the real target known: "log" becomes
    // "log.txt", which may exist although "log" does not.
    if (!mayOverwrite(this, file))
        return;

    // `exportedText` converts to UTF-8 itself, so the lines must first leave Qt's form for the one
    // it expects.
    std::vector<std::string> lines;
    for (const QString& line : textarea->screenLines())
        lines.push_back(fromQt(line));
    if (!replaceFile(file, exportedText(lines)))
        warn("Datei kann nicht geschrieben werden");
}

void TOrvelForm::file_setupPrinterClick() {
    printer_.setUp(this);
}

void TOrvelForm::file_printClick() {
    // The console's text is broken anew to the printing width, whatever the window's width is.
    // Wrapping works on the converted text, hence the way through `fromQt` and back.
    printer_.print(this, toQt(wrapForPrinting(fromQt(textarea->toPlainText()))), fixedFont("Courier", 10));
}

void TOrvelForm::file_exitClick() {
    // A refusal leaves the window open and the story as it is.
    if (play_.confirmExit())
        close();
}

} // namespace orvel
