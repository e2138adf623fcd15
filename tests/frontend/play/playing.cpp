/*
 * Builds the test stories, feeds the play loop with input and records what it would put on a
 * screen. Text written by the story collects in string streams and is taken out once per step,
 * while screen calls change plain members that tests compare. Input comes from two queues: the
 * functions in `meanwhile` go first, then the lines in `answers`.
 */
#include "tests/frontend/play/playing.hpp"

#include "engine/strlib/charset.hpp"

namespace orvel {
namespace {

// Empties the stream after reading, so the next call gives just what was written in between.
std::string take(std::ostringstream& stream) {
    std::string text = stream.str();
    stream.str("");
    return text;
}

} // namespace

std::string Playing::storyWith(const std::string& code) {
    return R"(verb("nimm #noun", nimm, 0); verb("warte", wart, 0); verb("tu", tu, 0);
        class stube { string StatusLine() { return(status()); } }
        class lampe {
            setShort("-rot* Lampe"); moveto(stube);
            int onAction(string aktion) { moveto(player); addScores(5); write("Genommen.^"); return(1); }
        }
        class ich {
            moveto(stube);
            int scope(object o) { return(1); }
            int onAction(string aktion) {
                if (aktion == "tu") { tu(); } else { write("Zeit vergeht.^"); }
                return(1);
            }
        }
        string status() { return("Stube"); }
        void parserError(int grund, string wort, object o) { write("Was ist " + wort + "?^"); }
        void main() { setPlayer(ich); write("Hallo.^"); }
    )" + code;
}

std::string Playing::start(const std::string& code) {
    play().StartStory(folder.write("haus.orvel", storyWith(code)));
    return takeTranscript();
}

std::string Playing::startDoing(const std::string& statements) {
    return start("void tu() {" + statements + "}");
}

// The replies must be queued before the line is entered, because the waits that use them come up
// while it runs.
std::string Playing::type(std::string_view line, const std::vector<std::string>& replies) {
    willAnswer(replies);
    enter(line);
    return takeTranscript();
}

void Playing::willAnswer(const std::vector<std::string>& replies) {
    for (const std::string& reply : replies)
        answers << reply << '\n';
}

// Converts first, so that an umlaut is one key press and not one per UTF-8 byte.
void Playing::pressKeys(std::string_view characters) {
    for (const char c : fromUtf8(characters))
        play().press({Key::Character, c});
}

std::string Playing::takeTranscript() {
    return take(transcript);
}

std::string Playing::takeEvents() {
    return take(events);
}

// Counts a row when its first character arrives, so a final newline opens no further row. With 70
// columns, 351 characters without a newline make six rows.
int Playing::lineCount() const {
    int lines = 0;
    int column = 0;
    for (const char c : shown) {
        if (column == 0)
            ++lines;
        column = c == '\n' ? 0 : (column + 1) % columns();
    }
    return lines;
}

void Playing::append(std::string_view text, TextStyle style) {
    shown += text;
    styles.append(text.size(), std::string_view(".bius").at(static_cast<std::size_t>(style)));
    input.clear();
}

void Playing::clear() {
    shown.clear();
    styles.clear();
}

// The caret counts characters before conversion, so the bar goes in first; after an umlaut it
// would otherwise land too early.
void Playing::showInput(std::string_view typed, std::size_t caret) {
    input = toUtf8(std::string(typed).insert(caret, "|"));
}

void Playing::showStatus(std::string_view text) {
    caption = toUtf8(text);
}

void Playing::showCaption(std::string_view text) {
    caption = toUtf8(text);
}

// Runs one event per call. It leaves the queue before it runs, since an event may start or restore
// a story and so get back here, where it would otherwise run again.
void Playing::handleEvents() {
    if (meanwhile.empty())
        return;
    const std::function<void()> event = std::move(meanwhile.front());
    meanwhile.pop_front();
    event();
}

void Playing::waitForEvents() {
    if (meanwhile.empty())
        WindowlessConsole::waitForEvents();
    else
        handleEvents();
}

bool Playing::inspect(const Inspection& /*inspection*/) {
    handleEvents();
    return true;
}

Answer Playing::askToSave() {
    ++saveQuestions;
    return saveAnswer;
}

bool Playing::confirmOverwrite(const Path& file) {
    askedToOverwrite = file;
    return mayOverwrite;
}

} // namespace orvel
