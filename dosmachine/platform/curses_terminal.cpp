#include "dosmachine/platform/curses_terminal.hpp"

#include "dosmachine/platform/code_page.hpp"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <csignal>
#include <cwchar>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace kvz {
namespace {

constexpr std::array stopSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int /*signal*/) {
    stopRequested = 1;
}

void handleStopSignals(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    for (const int signal : stopSignals)
        sigaction(signal, &action, nullptr);
}

/// Holds back the signals that end a wait, so that none slips in between looking for it and going to sleep.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, SIGWINCH);
        for (const int signal : stopSignals)
            sigaddset(&held, signal);
        sigprocmask(SIG_BLOCK, &held, &before_);
    }

    ~SignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

    /// False when a signal came first.
    bool waitForInput() const {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        return ppoll(&input, 1, nullptr, &before_) > 0;
    }

private:
    sigset_t before_{};
};

/// A locale that knows only ASCII says nothing about the terminal, and today's terminals speak UTF-8.
void chooseCharacterSet() {
    std::setlocale(LC_CTYPE, "");
    if (std::string_view(nl_langinfo(CODESET)) == "ANSI_X3.4-1968")
        std::setlocale(LC_CTYPE, "C.UTF-8");
}

constexpr int escapeDelayMilliseconds = 25;
constexpr int asciiEndOfInput = 4;
constexpr int asciiDelete = 127;

/// What terminals send for these keys when they are not quite what TERM claims.
constexpr std::array<std::pair<const char*, int>, 14> commonKeySequences{{
    {"\033[A", KEY_UP},
    {"\033[B", KEY_DOWN},
    {"\033[C", KEY_RIGHT},
    {"\033[D", KEY_LEFT},
    {"\033[H", KEY_HOME},
    {"\033[F", KEY_END},
    {"\033OH", KEY_HOME},
    {"\033OF", KEY_END},
    {"\033[1~", KEY_HOME},
    {"\033[4~", KEY_END},
    {"\033[11~", KEY_F(1)},
    {"\033[12~", KEY_F(2)},
    {"\033[13~", KEY_F(3)},
    {"\033[14~", KEY_F(4)},
}};

std::optional<Key> namedKey(int code) {
    if (code >= KEY_F(1) && code <= KEY_F(10))
        return static_cast<Key>(static_cast<int>(Key::F1) + code - KEY_F(1));
    switch (code) {
    case '\n':
    case KEY_ENTER: return Key::Enter;
    case asciiDelete:
    case KEY_BACKSPACE: return Key::Backspace;
    case KEY_HOME: return Key::Home;
    case KEY_END: return Key::End;
    case KEY_UP: return Key::Up;
    case KEY_DOWN: return Key::Down;
    case KEY_LEFT: return Key::Left;
    case KEY_RIGHT: return Key::Right;
    case KEY_DC: return Key::Delete;
    default: return std::nullopt;
    }
}

/// Called after an Esc. Drops the rest of a control sequence that curses does not know, so that it is not
/// typed.
bool skipUnknownSequence() {
    int code = getch();
    if (code != '[') {
        if (code != ERR)
            ungetch(code);
        return false;
    }
    do
        code = getch();
    while (code >= ' ' && code < '@');
    return true;
}

struct Style {
    attr_t attributes = A_NORMAL;
    short pair = 0;
};

Style styleOf(Colour colour) {
    constexpr std::array hues{COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                              COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
    constexpr int bright = 8;
    const int foreground = colour % 16;
    const int background = colour / 16;
    const attr_t bold = foreground >= bright ? A_BOLD : A_NORMAL;
    if (!has_colors())
        return {bold | (background % bright == 0 ? A_NORMAL : A_REVERSE)};

    const bool hasBrightHues = COLORS >= 2 * bright;
    const auto shade = [&](int hue) { return hues.at(hue % bright) + (hasBrightHues ? hue & bright : 0); };
    const int pair = std::max(alloc_pair(shade(foreground), shade(background)), 0);
    return {hasBrightHues ? A_NORMAL : bold, static_cast<short>(pair)};
}

void paintRow(int line, const Frame::Row& row) {
    std::array<cchar_t, screenColumns> cells{};
    Style style;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0 && row[i] == row[i - 1]) {
            cells[i] = cells[i - 1];
            continue;
        }
        if (i == 0 || row[i].colour != row[i - 1].colour)
            style = styleOf(row[i].colour);
        const std::array<wchar_t, 2> glyph{static_cast<wchar_t>(glyphOf(row[i].character))};
        setcchar(&cells[i], glyph.data(), style.attributes, style.pair, nullptr);
    }
    mvadd_wchnstr(line, 0, cells.data(), std::min(screenColumns, COLS));
}

} // namespace

/// The time during which curses owns the terminal.
class CursesTerminal::Session {
public:
    Session() {
        chooseCharacterSet();
        screen_ = newterm(nullptr, stdout, stdin);
        if (screen_ == nullptr)
            screen_ = newterm("vt100", stdout, stdin);
        if (screen_ == nullptr)
            throw std::runtime_error("Das Terminal wird nicht unterstützt.");
        start_color();
        use_default_colors();
        cbreak();
        noecho();
        nonl();
        keypad(stdscr, true);
        nodelay(stdscr, true);
        idlok(stdscr, true);
        typeahead(-1);
        set_escdelay(escapeDelayMilliseconds);
        for (const auto& [sequence, code] : commonKeySequences) {
            if (key_defined(sequence) == 0)
                define_key(sequence, code);
        }
    }

    ~Session() {
        endwin();
        delscreen(screen_);
    }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Takes one byte or key code, which may or may not complete a key. Paints only when it has to wait.
    std::optional<Key> readInput(const Frame& frame) {
        const SignalsHeld signals;
        if (stopRequested != 0)
            return std::nullopt;
        int code = getch();
        if (code == ERR) {
            paint(frame);
            if (!signals.waitForInput())
                return std::nullopt;
            code = getch();
        }
        if (code == ERR || code == asciiEndOfInput) {
            paint(frame);
            throw InputEnded();
        }
        return decode(code);
    }

private:
    std::optional<Key> decode(int code) {
        if (code == KEY_RESIZE) {
            painted_.clear();
            wclear(stdscr);
        }
        if (const std::optional<Key> key = namedKey(code))
            return key;
        if (code >= KEY_MIN || (code == codeOf(Key::Escape) && skipUnknownSequence()))
            return std::nullopt;
        return decodeCharacter(static_cast<char>(code));
    }

    std::optional<Key> decodeCharacter(char byte) {
        constexpr auto incomplete = static_cast<std::size_t>(-2);
        constexpr auto malformed = static_cast<std::size_t>(-1);
        if (byteOf(byte) <= asciiDelete)
            pendingBytes_ = {};
        wchar_t character = 0;
        const std::size_t result = std::mbrtowc(&character, &byte, 1, &pendingBytes_);
        if (result == malformed)
            pendingBytes_ = {};
        if (result == malformed || result == incomplete)
            return std::nullopt;
        const std::optional<char> known = fromUnicode(character);
        return known ? std::optional(keyOf(*known)) : std::nullopt;
    }

    void paint(const Frame& frame) {
        const std::vector<int> shown = frame.rowsShownIn(LINES);
        painted_.resize(shown.size());
        int cursorLine = 0;
        for (int line = 0; line < std::ssize(shown); ++line) {
            const Frame::Row& row = frame.row(shown[line]);
            if (painted_[line] != row) {
                paintRow(line, row);
                painted_[line] = row;
            }
            if (shown[line] == frame.cursor.row)
                cursorLine = line;
        }
        wmove(stdscr, cursorLine, std::min(frame.cursor.column, COLS) - 1);
        wrefresh(stdscr);
    }

    SCREEN* screen_ = nullptr;
    std::vector<std::optional<Frame::Row>> painted_;
    std::mbstate_t pendingBytes_{};
};

CursesTerminal::CursesTerminal() {
    handleStopSignals(requestStop);
}

CursesTerminal::~CursesTerminal() {
    session_.reset();
    handleStopSignals(SIG_DFL);
}

Key CursesTerminal::readKey(const Frame& frame) {
    for (;;) {
        checkInterrupt();
        if (const std::optional<Key> key = session().readInput(frame))
            return *key;
    }
}

void CursesTerminal::checkInterrupt() {
    if (stopRequested != 0)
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
