/*
 * Turns input lines into key presses for the play loop and converts what the loop shows to UTF-8.
 * playThrough() feeds lines to the prompt, while waitForEvents() and chooseFile() draw from the
 * same stream, so the lines must stand in the order in which the story asks for them.
 */
#include "tests/support/orvel/windowless_console.hpp"

#include "engine/strlib/charset.hpp"
#include "engine/strlib/text.hpp"

#include <charconv>
#include <istream>
#include <ostream>

namespace orvel {

void WindowlessConsole::enter(std::string_view utf8) {
    for (const char c : fromUtf8(utf8))
        play_.press({Key::Character, c});
    play_.press({Key::Enter});
}

void WindowlessConsole::playThrough(const Path& story) {
    play_.StartStory(story);
    // There is no break at the end of input: nextLine() closes `play_`, and storyRuns() has to end
    // the loop.
    while (play_.storyRuns()) {
        if (const std::optional<std::string> line = nextLine())
            enter(*line);
    }
}

void WindowlessConsole::addToTranscript(std::string_view text) {
    transcript_ << toUtf8(text);
}

bool WindowlessConsole::showPicture(std::string_view caption, std::string_view /*jpeg*/) {
    report("picture", caption);
    return true;
}

void WindowlessConsole::waitForEvents() {
    const std::optional<std::string> line = nextLine();
    if (!line || line->empty())
        return;
    if (play_.waitingFor() == Wait::Menu)
        chooseTopic(trim(*line));
    else
        play_.press({Key::Character, fromUtf8(*line).front()});
}

std::optional<std::string> WindowlessConsole::nextLine() {
    std::string line;
    if (!std::getline(input_, line)) {
        play_.close();
        return std::nullopt;
    }
    // Lets input with CRLF line ends work too.
    if (line.ends_with('\r'))
        line.pop_back();
    return line;
}

std::optional<Path> WindowlessConsole::chooseFile() {
    const std::optional<std::string> name = nextLine();
    if (!name || name->empty())
        return std::nullopt;
    return *name;
}

void WindowlessConsole::chooseTopic(std::string_view number) {
    int item = -1;
    const char* end = number.data() + number.size();
    // The whole text must be a number, so "2x" is refused. Empty or overflowing text leaves `item`
    // at -1 and is refused as well.
    if (std::from_chars(number.data(), end, item).ptr != end || item < 0 || item > play_.menuSize())
        return;
    // Counts from 1 because the first item needs no step: 3 presses Down twice, then Enter; 0
    // presses only Escape.
    for (int marked = 1; marked < item; ++marked)
        play_.press({Key::Down});
    play_.press({item == 0 ? Key::Escape : Key::Enter});
}

void WindowlessConsole::report(std::string_view kind, std::string_view text) {
    events_ << std::string(kind) + ": " + toUtf8(text) + "\n";
}

} // namespace orvel
