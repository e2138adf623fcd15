// From the main window's creation to its closing.
#include "frontend/form_orvel/form_orvel.hpp"

#include "engine/global.hpp"
#include "frontend/files/folders.hpp"
#include "frontend/form_about.hpp"
#include "frontend/form_autostart.hpp"
#include "frontend/form_editkeys.hpp"
#include "frontend/form_graphic.hpp"
#include "frontend/form_inspector.hpp"
#include "frontend/form_script.hpp"
#include "frontend/form_window.hpp"
#include "frontend/platform/console_view.hpp"
#include "frontend/platform/help_viewer.hpp"
#include "frontend/platform/status_bar.hpp"
#include "frontend/platform/text.hpp"
#include "frontend/platform/widgets.hpp"

#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

#include <new>
#include <utility>

namespace orvel {

// The parameter is empty-handed once it has been moved from, so the data folder is chosen from
// launch_.currentFolder. FConfigDir is ready by then, as it is declared before FDataDir.
TOrvelForm::TOrvelForm(Launch launch)
    : launch_(std::move(launch)), FDataDir(ChooseDataFolder(launch_.currentFolder, FConfigDir)) {
    FormCreate();
}

// The order counts. The console comes first because createMenus passes *textarea on, and the menus
// must exist before UpdateRecentMenu fills them. The options are read before the steps that use
// them: the display settings and the list of recent stories.
void TOrvelForm::FormCreate() {
    CreateConfigFolder(FConfigDir);
    setAcceptDrops(true);
    createConsole();
    createMenus();
    createWindows();

    // A failed read only warns. The start goes on with whatever settings_ holds then.
    if (!settings_.readOptions(FConfigDir))
        warn("orvel.ini kann nicht gelesen werden");
    ApplyDisplaySettings();
    play_.ClearScreen();
    UpdateRecentMenu();
}

void TOrvelForm::createConsole() {
    statusline = make<QLabel>("statusline");
    statusline->setAccessibleName("Statuszeile");
    // Plain text keeps the label from taking a caption with angle brackets for markup.
    statusline->setTextFormat(Qt::PlainText);
    // With the width ignored, a long status line cannot force the window to become wider.
    statusline->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    textarea = make<ConsoleView>("textarea", this);
    textarea->setAccessibleName("Eingabebereich");
    textarea->onKeyDown = [this](const QKeyEvent& event) { guarded([&] { textareaKeyDown(event); }); };
    textarea->onText = [this](const QString& text) { guarded([&] { textareaKeyPress(text); }); };
    textarea->onKeyUp = [this] { textareaKeyUp(); };

    // A child of the console and not part of the layout, so it lies over the text and takes no
    // room from it.
    staticBox = make<QLabel>("staticBox", textarea);
    staticBox->setTextFormat(Qt::PlainText);
    staticBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    staticBox->hide();

    setCentralWidget(new QWidget);
    auto* layout = new QVBoxLayout(centralWidget());
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(statusline);
    layout->addWidget(textarea);

    statusBar_ = new StatusBar(this);
    setStatusBar(statusBar_);
    WMShowCaret();
}

void TOrvelForm::createWindows() {
    // Each window has the main window as its parent and is deleted with it. The assignment inside
    // the call stores the pointer and passes the window on in one step.
    adopt(*(inspector = new Tinspector(this)));
    adopt(*(displayForm_ = new TFormWindow(this)), HelpContext::Display);
    adopt(*(pictureForm_ = new TFormGraphic(this)), HelpContext::Picture);
    // This command does not go through addItem, so it needs its own guard against exceptions.
    const auto exportConsole = [this] { guarded([this] { file_exportClick(); }); };
    adopt(*(transcriptForm_ = new TscriptForm(this, printer_, exportConsole)), HelpContext::Transcript);
    adopt(*(keysForm_ = new TKeysForm(this)), HelpContext::FunctionKeys);
    adopt(*(aboutForm_ = new TFormAbout(this)));
    adopt(*(autostartForm_ = new TAutoForm(this, FDataDir)), HelpContext::Autostart);
}

/// Gives a window its help topic, and the keyboard back to the console when it closes.
void TOrvelForm::adopt(QDialog& window, std::optional<HelpContext> context) {
    // The signal comes however the dialog is closed, whether accepted or rejected.
    connect(&window, &QDialog::finished, this, [this] { WMShowCaret(); });
    if (context)
        connect(new QShortcut(Qt::Key_F1, &window), &QShortcut::activated, this,
                [this, &window, context] { showHelp(window, helpFile_, context); });
}

void TOrvelForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A story may wait for a key before its first prompt, so the window must be up before it starts.
    if (std::exchange(FFirstActivate, false))
        callLater(*this, [this] { guarded([this] { FormActivate(); }); });
}

// A story from the command line takes precedence over the autostart story; with neither, nothing
// is started. Joining paths leaves an absolute story as it is: "/home" and "/spiele/a" give
// "/spiele/a", while "/home" and "a" give "/home/a".
void TOrvelForm::FormActivate() {
    const Path story = launch_.story.empty() ? settings_.FAutoload : launch_.story;
    // Saved games name their story, and with its whole path find it again from any working folder.
    if (!story.empty())
        play_.StartStory(launch_.currentFolder / story);
}

// The play loop is told to close before the base class handles the event.
void TOrvelForm::closeEvent(QCloseEvent* event) {
    FormClose();
    QMainWindow::closeEvent(event);
}

void TOrvelForm::FormClose() {
    play_.close();
}

// If writing fails, the changed settings still hold until the program ends.
void TOrvelForm::saveOptions() {
    if (!settings_.saveOptions(FConfigDir))
        warn("orvel.ini kann nicht geschrieben werden");
}

void TOrvelForm::warn(const QString& text) {
    showMessageBox(this, MessageKind::Warning, text);
}

// Catches what derives from std::exception. The work is run at once, before this returns, so the
// callers' lambdas may capture their arguments by reference.
void TOrvelForm::guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        AppException(error);
    }
}

void TOrvelForm::AppException(const std::exception& error) {
    // A story that ends itself leaves by an abort, which is no failure.
    if (dynamic_cast<const Abort*>(&error) != nullptr)
        return;
    // What the library says is no text for a player.
    const bool outOfMemory = dynamic_cast<const std::bad_alloc*>(&error) != nullptr;
    showMessageBox(this, MessageKind::Error,
                   outOfMemory ? "Nicht genügend Speicher" : toQt(unexpectedFailure));
}

} // namespace orvel
