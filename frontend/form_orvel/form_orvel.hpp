// The main window: the console on which the play loop runs, the menus, and the owner of all other windows.
#pragma once

#include "frontend/files/help_file.hpp"
#include "frontend/files/settings.hpp"
#include "frontend/platform/dialogs.hpp"
#include "frontend/platform/fonts.hpp"
#include "frontend/platform/printer.hpp"
#include "frontend/play/play_loop.hpp"

#include <QMainWindow>

#include <exception>

class QLabel;

namespace orvel {

class ConsoleView;
class StatusBar;
class TAutoForm;
class TFormAbout;
class TFormGraphic;
class TFormWindow;
class Tinspector;
class TKeysForm;
class TscriptForm;

/// The surroundings in which the program was started.
struct Launch {
    Path programFolder; ///< holds the screen font and the help file
    Path appDataFolder;
    Path currentFolder;
    Path story; ///< from the command line; may be empty
};

// The private base Console keeps the overrides below out of reach of code that holds only a
// TOrvelForm; play_ gets at them because it is handed *this from inside the class. Several data
// members are initialised from ones declared before them, so their order must not be changed
// freely.
class TOrvelForm : public QMainWindow, private Console {
public:
    explicit TOrvelForm(Launch launch);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    using Handler = void (TOrvelForm::*)();

    // life.cpp
    void FormCreate();
    void createConsole();
    void createWindows();
    // A window adopted without a context still returns the keyboard to the console, but gets no F1
    // key.
    void adopt(QDialog& window, std::optional<HelpContext> context = {});
    void FormActivate();
    void FormClose();
    void saveOptions();
    void warn(const QString& text);
    /// No exception may reach the toolkit, so whatever an event starts is run through here.
    void guarded(const std::function<void()>& work);
    void AppException(const std::exception& error);

    // menus.cpp
    void createMenus();
    void createFileMenu();
    void createOptionsMenu();
    void createHelpMenu();
    // The handler is a member function without arguments. It is run through guarded, so it may
    // throw.
    QAction* addItem(QMenu& menu, const char* name, const QString& caption, Handler handler);
    void UpdateRecentMenu();
    // UpdateRecentMenu calls this too, because whether file_new can be used depends on which of
    // its items are visible.
    void stateChanged() override;

    // display.cpp
    void ApplyDisplaySettings();
    void fillWorkArea();
    void fitToColumnsAndRows();
    void showTextBox(std::string_view text) override;
    void hideTextBox() override;

    // keys.cpp
    void textareaKeyDown(const QKeyEvent& event);
    void textareaKeyPress(const QString& text);
    void textareaKeyUp();
    void paste();
    void WMShowCaret();

    // file_commands.cpp
    void file_openClick();
    // The slot number must match the item's place in file_new: UpdateRecentMenu takes the caption
    // of item 0 from FRecent[0], and so on. It also hides the items whose slot is empty.
    void last1Click() { play_.StartStory(settings_.FRecent[0]); }
    void last2Click() { play_.StartStory(settings_.FRecent[1]); }
    void last3Click() { play_.StartStory(settings_.FRecent[2]); }
    void WMDropFiles(const Path& file);
    void file_restoreClick();
    void file_saveClick();
    void file_scriptClick();
    void file_exportClick();
    void file_setupPrinterClick();
    void file_printClick();
    void file_exitClick();

    // window_commands.cpp
    void options_windowClick();
    void options_keysClick();
    void options_AutostartClick();
    void options_scriptClick();
    void help_contentClick();
    void help_infoClick();

    // author_commands.cpp
    void options_compressClick();
    void options_CryptBMPClick();
    void options_extractTextClick();

    // console.cpp
    int columns() const override;
    int rows() const override;
    int lineCount() const override;
    void append(std::string_view text, TextStyle style) override;
    void clear() override;
    void showInput(std::string_view typed, std::size_t caret) override;
    void coverLastLine(std::string_view text) override;
    void uncoverLastLine() override;
    void markLine(int line) override;
    void addToTranscript(std::string_view text) override;
    int statusColumns() const override;
    void showStatus(std::string_view caption) override;
    void showCaption(std::string_view caption) override;
    bool showPicture(std::string_view caption, std::string_view jpeg) override;
    void closePicture() override;
    void handleEvents() override;
    void waitForEvents() override;
    void showMessage(MessageKind kind, std::string_view text) override;
    Answer askToSave() override;
    std::optional<Path> chooseFileToSave() override;
    bool confirmOverwrite(const Path& file) override;
    std::optional<Path> chooseFileToRestore() override;
    bool inspect(const Inspection& inspection) override;

    // Must stay ahead of helpFile_, screenFont_ and FConfigDir, whose initialisers read it:
    // members are built in the order of their declaration, not in that of the constructor's list.
    const Launch launch_;
    const Path helpFile_ = launch_.programFolder / "orvelhilfe.hlp";
    const FontResource screenFont_{launch_.programFolder / "zintel.fon"};
    const Path FConfigDir = launch_.appDataFolder / "OrvelInterpreter";
    // Chosen in the constructor from launch_ and FConfigDir, so it must follow both. It must also
    // precede FileOpenDialog, which is built from it.
    const Path FDataDir;
    // Cleared by the first showEvent, so that a later one, as after the window was minimised, does
    // not start the story again.
    bool FFirstActivate = true;

    // Holds its defaults until FormCreate reads the options. The settings dialogs then change it,
    // and saveOptions writes it back.
    Settings settings_;
    Printer printer_;
    OpenDialog FileOpenDialog{this, FDataDir};
    // Receives the window as its Console while all the widget pointers below are still null, since
    // these are set only in FormCreate. Being declared after settings_ and printer_, it is
    // destroyed before them.
    PlayLoop play_{*this};

    // The toolkit owns all that follows.

    QLabel* statusline = nullptr;
    ConsoleView* textarea = nullptr;
    QLabel* staticBox = nullptr;
    StatusBar* statusBar_ = nullptr;

    // Items are kept here only if they are needed after their creation: stateChanged enables or
    // disables them, and textareaKeyDown compares the shortcuts of four of them. help_content is
    // kept for its shortcut alone and is never disabled there.
    QAction* file_open = nullptr;
    // A submenu, so its entry in the file menu is reached through menuAction().
    QMenu* file_new = nullptr;
    QAction* file_restore = nullptr;
    QAction* file_save = nullptr;
    QAction* file_script = nullptr;
    QAction* options_window = nullptr;
    QAction* options_compress = nullptr;
    QAction* options_CryptBMP = nullptr;
    QAction* help_content = nullptr;

    // The dialogs are made once, in createWindows, and reused. What they show must therefore be
    // set at each opening, as options_windowClick does with SetValues.
    Tinspector* inspector = nullptr;
    TFormWindow* displayForm_ = nullptr;
    TFormGraphic* pictureForm_ = nullptr;
    TscriptForm* transcriptForm_ = nullptr;
    TKeysForm* keysForm_ = nullptr;
    TFormAbout* aboutForm_ = nullptr;
    TAutoForm* autostartForm_ = nullptr;
};

} // namespace orvel
