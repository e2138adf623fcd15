// The main window's menus, and which of their items can be used.
#include "frontend/form_orvel/form_orvel.hpp"

#include "frontend/platform/console_view.hpp"
#include "frontend/platform/text.hpp"
#include "frontend/platform/widgets.hpp"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>

namespace orvel {
namespace {

/// Escape from a menu that was opened by its letter while the menu bar still held the keyboard for
/// another one leaves Qt's menu bar with the keyboard and no menu: nothing typed would reach the
/// console any more. This gives the keyboard back at the release of that key.
class IdleMenuBarWatch : public QObject {
public:
    // The menu bar is the parent and so deletes the watch, which is why createMenus can drop the
    // pointer. The console is only referred to and must exist for as long as events are filtered.
    IdleMenuBarWatch(QMenuBar& bar, QWidget& console) : QObject(&bar), bar_(bar), console_(console) {
        bar.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // All the conditions together mean that the bar has the keyboard but nothing to do with
        // it. An active action means that the player is still moving along the bar, and an open
        // popup that a menu is in use; in both cases the focus must stay.
        if (event->type() == QEvent::KeyRelease && bar_.hasFocus() && bar_.activeAction() == nullptr &&
            QApplication::activePopupWidget() == nullptr)
            console_.setFocus();
        // False lets the event go on to the menu bar, so the watch never swallows a key.
        return false;
    }

private:
    QMenuBar& bar_;
    QWidget& console_;
};

} // namespace

// The menus stand in the bar in the order of these calls. The console must have been created
// already, since *textarea is dereferenced here.
void TOrvelForm::createMenus() {
    createFileMenu();
    createOptionsMenu();
    createHelpMenu();
    new IdleMenuBarWatch(*menuBar(), *textarea);
}

void TOrvelForm::createFileMenu() {
    QMenu& menu = *menuBar()->addMenu("&Datei");
    file_open = addItem(menu, "file_open", "&Neues Spiel öffnen", &TOrvelForm::file_openClick);
    file_new = menu.addMenu("Neu öffnen");
    // addMenu gives the entry no object name, whereas addItem passes one for each of the other
    // commands.
    file_new->menuAction()->setObjectName("file_new");
    // The captions stay empty until UpdateRecentMenu sets them. Items may be added or moved here
    // only together with their handlers, because an item's position is its index in FRecent.
    addItem(*file_new, "file_file1", {}, &TOrvelForm::last1Click);
    addItem(*file_new, "file_file2", {}, &TOrvelForm::last2Click);
    addItem(*file_new, "file_file3", {}, &TOrvelForm::last3Click);
    menu.addSeparator();
    file_restore = addItem(menu, "file_restore", "Spielstand &laden", &TOrvelForm::file_restoreClick);
    // textareaKeyDown compares keys with this shortcut by asking the action, so a changed key
    // needs no change there. A new item with a shortcut would have to be added to its list.
    file_restore->setShortcut(Qt::CTRL | Qt::Key_L);
    file_save = addItem(menu, "file_save", "&Spielstand &speichern", &TOrvelForm::file_saveClick);
    file_save->setShortcut(Qt::CTRL | Qt::Key_S);
    menu.addSeparator();
    file_script = addItem(menu, "file_script", "Skript abspielen", &TOrvelForm::file_scriptClick);
    addItem(menu, "file_export", "Text speichern", &TOrvelForm::file_exportClick);
    menu.addSeparator();
    addItem(menu, "file_setupPrinter", "Drucker einrichten", &TOrvelForm::file_setupPrinterClick);
    addItem(menu, "file_print", "Drucken", &TOrvelForm::file_printClick);
    menu.addSeparator();
    addItem(menu, "file_exit", "&Beenden", &TOrvelForm::file_exitClick);
}

void TOrvelForm::createOptionsMenu() {
    QMenu& menu = *menuBar()->addMenu("&Optionen");
    options_window = addItem(menu, "options_window", "&Darstellung", &TOrvelForm::options_windowClick);
    options_window->setShortcut(Qt::CTRL | Qt::Key_D);
    addItem(menu, "options_keys", "F-&Tasten", &TOrvelForm::options_keysClick);
    addItem(menu, "options_Autostart", "Autostart", &TOrvelForm::options_AutostartClick);
    menu.addSeparator();
    addItem(menu, "options_script", "&Spielverlauf", &TOrvelForm::options_scriptClick);
    menu.addSeparator();
    options_compress =
        addItem(menu, "options_compress", "&Quelltext compilieren", &TOrvelForm::options_compressClick);
    options_CryptBMP =
        addItem(menu, "options_CryptBMP", "&Grafik kopieren", &TOrvelForm::options_CryptBMPClick);
    addItem(menu, "options_extractText", "Text extrahieren", &TOrvelForm::options_extractTextClick);
}

void TOrvelForm::createHelpMenu() {
    QMenu& menu = *menuBar()->addMenu("&Hilfe");
    help_content = addItem(menu, "help_content", "&Menüs und Kommandos", &TOrvelForm::help_contentClick);
    help_content->setShortcut(Qt::Key_F1);
    addItem(menu, "help_info", "&Info", &TOrvelForm::help_infoClick);
}

// The lambda outlives this call and therefore copies the handler. The inner one may capture by
// reference, because guarded runs it before returning.
QAction* TOrvelForm::addItem(QMenu& menu, const char* name, const QString& caption, Handler handler) {
    return addCommand(menu, name, caption, [this, handler] { guarded([&] { (this->*handler)(); }); });
}

// Must run again whenever FRecent changes, since the captions are copies.
void TOrvelForm::UpdateRecentMenu() {
    const QList<QAction*> items = file_new->actions();
    for (int slot = 0; slot < items.size(); ++slot) {
        // There must be a slot for every item of the submenu.
        const Path& story = settings_.FRecent.at(slot);
        // A single & would mark the next letter as the menu key and vanish. Doubled, it is shown:
        // "a&b" becomes "a&&b" and reads "a&b" in the menu.
        items[slot]->setText(pathToQt(lowerCaseName(story.filename().native())).replace("&", "&&"));
        items[slot]->setVisible(!story.empty());
    }
    // Comes after the loop because stateChanged asks whether the submenu has visible items. The
    // qualified name calls this class's version directly, also while the constructor is still
    // running.
    TOrvelForm::stateChanged();
}

// The play loop alone decides what is allowed; this only carries its answer over to the items and
// the title.
void TOrvelForm::stateChanged() {
    const EnabledCommands enabled = play_.enabledCommands();
    file_open->setEnabled(enabled.open);
    // isEmpty counts visible items only. With three empty slots all three items are hidden, and
    // the submenu is disabled even when a story could be opened.
    file_new->menuAction()->setEnabled(enabled.open && !file_new->isEmpty());
    file_restore->setEnabled(enabled.restore);
    file_save->setEnabled(enabled.save);
    file_script->setEnabled(enabled.script);
    options_window->setEnabled(enabled.display);
    options_compress->setEnabled(enabled.authorTools);
    options_CryptBMP->setEnabled(enabled.authorTools);
    setWindowTitle(QString::fromStdString(play_.title()));
}

} // namespace orvel
