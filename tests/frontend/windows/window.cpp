/*
 * Plays a user at the real main window without ever being stuck behind it. When the event loop is
 * about to wait, one step is posted and taken from the front of a queue. A test therefore queues
 * its steps first and acts afterwards, so that a dialog opened by the action is answered from
 * inside its own event loop. A step that finds the wrong dialog throws `std::logic_error`, which
 * becomes a test failure and closes the widget in front. Steps left over at the end fail the test
 * too.
 */
#include "tests/frontend/windows/window.hpp"

#include "frontend/platform/text.hpp"

#include <QAbstractEventDispatcher>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace orvel {
namespace {

/// Without a window manager nobody gives the keyboard back when a dialog closes. The activation must happen
/// at once: `activateWindow` takes a round through the event loop, which would run the test's next step
/// first. Newer toolkits call this old way deprecated, so their warning is kept quiet here alone.
QWidget* focusIn(QWidget& mainWindow) {
    QWidget* front = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &mainWindow;
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(front);
    QT_WARNING_POP
    return front->focusWidget() ? front->focusWidget() : front;
}

// Throws when no modal dialog is open or the one in front is of another type; within a step,
// `takeNextStep` reports this.
template <typename Dialog>
Dialog& dialogInFront() {
    if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget()))
        return *dialog;
    throw std::logic_error(std::string("expected a ") + Dialog::staticMetaObject.className());
}

} // namespace

Window::Window() {
    // Qt picks its platform while `QApplication` is constructed, so the environment has to be
    // complete before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, folder.path().c_str());
    application_ = std::make_unique<QApplication>(argc_, &argv_);
    // `launch` ends one window and opens the next under the same application, so closing the last
    // one must not make the event loop quit.
    QApplication::setQuitOnLastWindowClosed(false);
    prepareStandardDialogs();

    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [this] {
        // The loop can get here again before the posted step has run; the flag keeps it to one
        // pending step.
        if (!std::exchange(stepPosted_, true))
            callLater(*application_, [this] { takeNextStep(); });
    });
}

void Window::TearDown() {
    EXPECT_EQ(steps_.size(), 0) << "the program did not wait as often as expected";
    // Widgets have to be gone before their application.
    window.reset();
    application_.reset();
}

void Window::takeNextStep() {
    // Cleared before the step runs, since the step may open a dialog whose own loop must be able
    // to post the next one.
    stepPosted_ = false;
    try {
        if (steps_.empty())
            throw std::logic_error("the program waits, and no step is left");
        // Taken off the queue before it runs: if it waits, the next step runs inside it and must
        // find itself in front.
        const Step step = std::move(steps_.front());
        steps_.pop_front();
        step();
    } catch (const std::logic_error& failure) {
        QWidget* waiting =
            QApplication::activeModalWidget() ? QApplication::activeModalWidget() : window.get();
        ADD_FAILURE() << failure.what() << "; in front: " << waiting->windowTitle().toStdString();
        waiting->close();
    }
}

void Window::launch(const Path& story) {
    // Assigning alone would build the new window while the old one still lives.
    window.reset();
    window = std::make_unique<TOrvelForm>(Launch{PROGRAM_FOLDER, folder / "config", folder.path(), story});
    window->show();
    QApplication::processEvents();
}

Path Window::writeStory(const std::string& statements, const Path& name) const {
    return folder.write(name, R"(verb("tu", tu, 0); verb("warte", wart, 0);
        class stube { string StatusLine() { return("Stube"); } }
        class ich {
            moveto(stube);
            int onAction(string aktion) {
                if (aktion == "tu") { tu(); } else { write("Zeit vergeht.^"); }
                return(1);
            }
        }
        void main() { setPlayer(ich); write("Hallo.^"); }
        void tu() { )" + statements +
                                  "}");
}

void Window::press(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(focusIn(*window), static_cast<Qt::Key>(key), modifiers);
}

void Window::type(const QString& text) {
    // Qt numbers the letter keys by their capitals: "a" goes out as key 65 with the text "a". The
    // focus is looked up anew for every character, since a key may move it.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, focusIn(*window),
                            static_cast<Qt::Key>(character.toUpper().unicode()), character, {});
}

void Window::enter(const QString& line, std::initializer_list<Step> steps) {
    // Queued before the keys, because Return may come back only after the program's waits have
    // been answered.
    meanwhile(steps);
    type(line);
    press(Qt::Key_Return);
}

void Window::choose(const char* menuItem, std::initializer_list<Step> steps) {
    meanwhile(steps);
    EXPECT_TRUE(enabled(menuItem)) << menuItem;
    find<QAction>(menuItem).trigger();
}

void Window::drop(const Path& file) {
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(pathToQt(file)), QUrl::fromLocalFile("/zweite.orvel")});
    QDragEnterEvent arrival({}, Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(console().viewport(), &arrival);
    QDropEvent release({}, Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(console().viewport(), &release);
    QApplication::processEvents();
}

void Window::click(Button button) {
    const auto* buttons =
        dialogInFront<QDialog>().findChild<QDialogButtonBox*>({}, Qt::FindDirectChildrenOnly);
    if (buttons == nullptr || buttons->button(button) == nullptr)
        throw std::logic_error("the dialog has no such button");
    buttons->button(button)->click();
}

Window::Step Window::naming(const std::string& file) {
    return [file] {
        auto& dialog = dialogInFront<QFileDialog>();
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(file));
        // `accept` is protected in `QFileDialog` but public in `QDialog`; being virtual, it still
        // runs the file dialog's version.
        static_cast<QDialog&>(dialog).accept();
    };
}

Window::Step Window::expectingMessage(const QString& text, Button answer) {
    return [text, answer] {
        // A wrong text is only recorded, so the answer is still given.
        EXPECT_EQ(dialogInFront<QMessageBox>().text(), text);
        click(answer);
    };
}

} // namespace orvel
