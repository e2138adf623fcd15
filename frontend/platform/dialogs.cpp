/*
 * Puts messages, questions and file choices to the user through the toolkit's dialogs. Each of
 * these calls blocks until the user has answered. Message boxes go through runMessageBox, and file
 * choices through FileDialog, so that text handling and options stay the same; a cancelled choice
 * comes back empty. prepareStandardDialogs needs the application object, which becomes the
 * translator's owner.
 */
#include "frontend/platform/dialogs.hpp"

#include "frontend/platform/text.hpp"
#include "frontend/platform/widgets.hpp"

#include <QApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProxyStyle>
#include <QTranslator>

#include <utility>

namespace orvel {
namespace {

int runMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& title, const QString& text,
                  QMessageBox::StandardButtons buttons, QMessageBox::StandardButton preferred) {
    QMessageBox box(icon, title, text, buttons, owner);
    // File names and other text may contain markup characters, which the default format could take
    // for rich text.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(preferred);
    return box.exec();
}

class FileDialog : public QFileDialog {
public:
    FileDialog(QWidget* owner, const QString& title, const FileFilter& filter, const Path& folder)
        : QFileDialog(owner, title) {
        // A desktop's own dialog would match the patterns with their letter case.
        setOptions(DontUseNativeDialog | HideNameFilterDetails | DontConfirmOverwrite);
        // The toolkit reads the patterns from the brackets: "Text" and "*.txt *.log" become "Text
        // (*.txt *.log)", of which only "Text" is shown.
        setNameFilter(QStringLiteral("%1 (%2)").arg(filter.label, filter.patterns));
        setDirectory(pathToQt(folder));
        setViewMode(List);
    }

    std::vector<Path> choose() {
        std::vector<Path> files;
        // Cancelling leaves the list empty, which chooseOne turns into no value.
        if (exec() == Accepted)
            for (const QString& name : selectedFiles())
                files.push_back(pathFromQt(name));
        return files;
    }

    std::optional<Path> chooseOne() {
        const auto files = choose();
        return files.empty() ? std::nullopt : std::optional(files.front());
    }
};

class PlainButtonStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // Only the icons of dialog buttons are switched off; other hints come from the underlying
        // style.
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
                   ? 0
                   : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

constexpr auto openTitle = "Datei oeffnen";

} // namespace

void prepareStandardDialogs() {
    QApplication::setStyle(make<PlainButtonStyle>("plainButtons"));
    QLocale::setDefault(QLocale::German);
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Without the translation file the dialogs keep their built-in texts.
    if (translator->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

void showMessageBox(QWidget* owner, MessageKind kind, const QString& text) {
    const auto show = [&](QMessageBox::Icon icon, const char* title) {
        runMessageBox(owner, icon, title, text, QMessageBox::Ok, QMessageBox::Ok);
    };
    switch (kind) {
    case MessageKind::Information: return show(QMessageBox::Information, "Information");
    case MessageKind::Warning: return show(QMessageBox::Warning, "Warnung");
    case MessageKind::Error: return show(QMessageBox::Critical, "Fehler");
    }
}

Answer askYesNoAbort(QWidget* owner, const QString& question) {
    switch (runMessageBox(owner, QMessageBox::Question, "Bestätigung", question,
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Abort, QMessageBox::Yes)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Abort is the one button with the reject role, so Esc and closing the window also end here.
    default: return Answer::Abort;
    }
}

// A missing file needs no question. No is the default, so a hasty Enter keeps the old file, as
// does closing the box.
bool mayOverwrite(QWidget* owner, const Path& file) {
    if (!QFileInfo::exists(pathToQt(file)))
        return true;
    const QString question = "Die Datei " + pathToQt(file.filename()) + " gibt es schon. Überschreiben?";
    return runMessageBox(owner, QMessageBox::Warning, "Bestätigung", question,
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

OpenDialog::OpenDialog(QWidget* owner, Path folder) : owner_(owner), folder_(std::move(folder)) {}

std::optional<Path> OpenDialog::chooseFile(const FileFilter& filter, const char* defaultExtension) {
    FileDialog dialog(owner_, openTitle, filter, folder_);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(defaultExtension);
    auto file = dialog.chooseOne();
    // The folder moves on only after a choice, so cancelling leaves the next dialog where this one
    // began.
    if (file)
        folder_ = file->parent_path();
    return file;
}

std::vector<Path> OpenDialog::chooseFiles(const FileFilter& filter) {
    FileDialog dialog(owner_, openTitle, filter, folder_);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    auto files = dialog.choose();
    if (!files.empty())
        folder_ = files.front().parent_path();
    return files;
}

// Keeps no folder between calls, unlike OpenDialog, and returns a name that exists already without
// asking; mayOverwrite can ask once the final name is known.
std::optional<Path> chooseSaveName(QWidget* owner, const QString& title, const FileFilter& filter,
                                   const Path& folder, const Path& proposal) {
    FileDialog dialog(owner, title, filter, folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(pathToQt(proposal));
    return dialog.chooseOne();
}

} // namespace orvel
