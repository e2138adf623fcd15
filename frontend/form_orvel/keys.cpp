// Keys in the console.
#include "frontend/form_orvel/form_orvel.hpp"

#include "frontend/platform/console_view.hpp"
#include "frontend/platform/keyboard.hpp"
#include "frontend/platform/status_bar.hpp"
#include "frontend/platform/text.hpp"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace orvel {

void TOrvelForm::textareaKeyDown(const QKeyEvent& event) {
    // Shortcuts come this far only in a window that is not active, as on a display without a window manager.
    for (QAction* item : {file_restore, file_save, options_window, help_content}) {
        if (item->shortcut() == event.keyCombination())
            return item->trigger();
    }
    if (event.matches(QKeySequence::Paste))
        return paste();
    if (event.key() == Qt::Key_Insert)
        statusBar_->toggleInsert();
    statusBar_->showLockKeys();

    if (event.key() >= Qt::Key_F2 && event.key() <= Qt::Key_F10)
        return play_.insertText(fromUtf8(settings_.FKeys.at(event.key() - Qt::Key_F2)));
    if (const std::optional<Key> key = namedKeyOf(event))
        play_.press({*key});
    else if (!event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier))
        textareaKeyPress(event.text());
}

void TOrvelForm::textareaKeyPress(const QString& text) {
    for (const char character : fromQt(text))
        play_.press({Key::Character, character});
}

void TOrvelForm::textareaKeyUp() {
    statusBar_->showLockKeys();
}

/// Types the clipboard's first line, so that the input line takes what it would take from the keyboard.
void TOrvelForm::paste() {
    if (play_.waitingFor() == Wait::None)
        textareaKeyPress(QGuiApplication::clipboard()->text().section('\n', 0, 0).left(columns()));
}

void TOrvelForm::WMShowCaret() {
    textarea->setFocus();
}

} // namespace orvel
