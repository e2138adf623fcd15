// The fixture of the window tests: the real main window on no screen, and a user at its widgets.
#pragma once

#include "frontend/form_orvel/form_orvel.hpp"
#include "frontend/platform/console_view.hpp"
#include "frontend/platform/widgets.hpp"
#include "tests/support/scratch_folder.hpp"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <memory>

void PrintTo(const QString& text, std::ostream* out);

namespace orvel {

class Window : public testing::Test {
protected:
    using Step = std::function<void()>;
    using Button = QDialogButtonBox::StandardButton;

    Window();
    void TearDown() override;

    /// Starts the program, or ends it and starts it again.
    void launch(const Path& story = {});
    /// Writes a story of one room in which the verb "tu" runs the statements.
    Path writeStory(const std::string& statements = "", const Path& name = "haus.orvel") const;
    void launchDoing(const std::string& statements) { launch(writeStory(statements)); }

    /// Whenever the program waits, for a key or in a dialog, it takes the next of these steps.
    void meanwhile(std::initializer_list<Step> steps) { steps_.insert(steps_.end(), steps); }

    // What the user does. Keys go to the widget that has the focus, and the steps answer what follows.
    void press(int key, Qt::KeyboardModifiers modifiers = {});
    void type(const QString& text);
    void enter(const QString& line, std::initializer_list<Step> steps = {});
    void choose(const char* menuItem, std::initializer_list<Step> steps = {});
    void drop(const Path& file);
    /// Presses a button of the dialog in front.
    static void click(Button button);

    // Steps.
    Step pressing(int key) {
        return [this, key] { press(key); };
    }
    static Step clicking(Button button) {
        return [button] { click(button); };
    }
    /// Types into the file dialog.
    static Step naming(const std::string& file);
    static Step expectingMessage(const QString& text, Button answer = Button::Ok);

    // What the user sees.
    template <typename Child>
    Child& find(const char* name) const {
        for (QObject* object : window->findChildren<QObject*>(name))
            if (auto* child = dynamic_cast<Child*>(object))
                return *child;
        throw std::logic_error(std::string("the window has no ") + name);
    }
    ConsoleView& console() const { return find<ConsoleView>("textarea"); }
    std::string shown() const { return console().toPlainText().trimmed().toStdString(); }
    QString lastLine() const { return console().screenLines().last(); }
    QString label(const char* name) const { return find<QLabel>(name).text(); }
    bool enabled(const char* menuItem) const { return find<QAction>(menuItem).isEnabled(); }
    std::string ini() const { return folder.read("config/OrvelInterpreter/orvel.ini"); }

private:
    void takeNextStep();

    int argc_ = 1;
    std::string programName_ = "orvel";
    char* argv_ = programName_.data();
    std::unique_ptr<QApplication> application_;
    std::deque<Step> steps_;
    bool stepPosted_ = false;

protected:
    /// The current folder, and so the data folder.
    ScratchFolder folder;
    std::unique_ptr<TOrvelForm> window;
};

} // namespace orvel
