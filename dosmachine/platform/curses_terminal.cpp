#include "dosmachine/platform/curses_terminal.hpp"

#include "dosmachine/platform/curses_keyboard.hpp"
#include "dosmachine/platform/curses_painter.hpp"

#include <curses.h>
#include <langinfo.h>

#include <clocale>
#include <string_view>

namespace kvz {
namespace {

constexpr int controlD = 4;

/// A locale that knows only ASCII says nothing about the terminal, and today's terminals speak UTF-8.
void chooseCharacterSet() {
    std::setlocale(LC_CTYPE, "");
    if (std::string_view(nl_langinfo(CODESET)) == "ANSI_X3.4-1968")
        std::setlocale(LC_CTYPE, "C.UTF-8");
}

SCREEN* startCurses() {
    chooseCharacterSet();
    SCREEN* screen = newterm(nullptr, stdout, stdin);
    if (screen == nullptr)
        screen = newterm("vt100", stdout, stdin);
    if (screen == nullptr)
        throw UnsupportedTerminal();
    return screen;
}

void endCurses(SCREEN* screen) {
    endwin();
    delscreen(screen);
}

} // namespace

/// The time during which curses owns the terminal.
struct CursesTerminal::Session {
    std::unique_ptr<SCREEN, decltype(&endCurses)> screen{startCurses(), endCurses};
    CursesKeyboard keyboard;
    CursesPainter painter;
};

CursesTerminal::CursesTerminal() = default;
CursesTerminal::~CursesTerminal() = default;

Key CursesTerminal::readKey(const Frame& frame) {
    Session& curses = session();
    for (;;) {
        const SignalsHeld signals;
        checkInterrupt();
        int code = getch();
        // Keys that are typed ahead need no echo each, but what the game answers is always shown.
        if (code == ERR || !curses.painter.showsAllButCursorRow(frame))
            curses.painter.paint(frame);
        if (code == ERR) {
            if (!signals.waitForInput())
                continue;
            code = getch();
        }
        if (code == ERR || code == controlD) {
            curses.painter.paint(frame);
            throw InputEnded();
        }
        if (code == KEY_RESIZE)
            curses.painter.startOver();
        else if (const std::optional<Key> key = curses.keyboard.decode(code))
            return *key;
    }
}

void CursesTerminal::checkInterrupt() {
    if (StopSignals::raised())
        throw InputEnded();
}

int CursesTerminal::height() {
    session();
    return LINES;
}

CursesTerminal::Session& CursesTerminal::session() {
    if (!session_)
        session_ = std::make_unique<Session>();
    return *session_;
}

} // namespace kvz
