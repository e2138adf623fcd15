/*
 * Lays out the status line on a row of blanks: the story's text on the left with a part chosen by
 * the mode on the right, or the text alone in the centre. Insertions only push blanks and text to
 * the right, and the final cut brings the line to the console's width.
 */
#include "frontend/play/status_line.hpp"

#include "engine/strlib/charset.hpp"

#include <algorithm>
#include <iterator>

namespace orvel {
namespace {

/// Every mode above the last one centres too.
enum class StatusMode { ScoreAndMoves, LabelledScoreAndMoves, Clock, Message, Centred };

constexpr std::size_t padding = 200;
constexpr int rightMargin = 2;
constexpr int minutesPerHour = 60;

std::string timeOfDay(const tclock& clock) {
    const int minute = clock.minutes() % minutesPerHour;
    return std::to_string(clock.minutes() / minutesPerHour) + (minute < 10 ? ":0" : ":") +
           std::to_string(minute);
}

std::string rightPart(Story& story, StatusMode mode) {
    switch (mode) {
    case StatusMode::ScoreAndMoves:
        return std::to_string(story.score()) + "/" + std::to_string(story.moves());
    case StatusMode::LabelledScoreAndMoves:
        return "Punkte:" + std::to_string(story.score()) + "  Züge:"_de + std::to_string(story.moves());
    case StatusMode::Clock: return timeOfDay(story.clock());
    case StatusMode::Message: return story.globalValue("stlmessage");
    default: return "";
    }
}

/// Pushes aside what stands there. Columns count from 1.
void insertAt(std::string& line, std::ptrdiff_t column, const std::string& text) {
    // The clamp lets a text too wide for the console start at column 1 instead of before the line.
    line.insert(std::clamp<std::ptrdiff_t>(column - 1, 0, std::ssize(line)), text);
}

} // namespace

std::string statusCaption(Story& story, int columns) {
    const std::string text = story.statusText();
    const auto mode = static_cast<StatusMode>(story.statusMode());
    std::string line(padding, ' ');
    if (mode >= StatusMode::Centred) {
        insertAt(line, columns / 2 - std::ssize(text) / 2, text);
    } else {
        line.insert(0, " " + text);
        const std::string right = rightPart(story, mode);
        // With 80 columns, "5/12" goes to column 80 - 2 - 4 + 1 = 75 and ends at 78, which leaves
        // two blanks.
        insertAt(line, columns - rightMargin - std::ssize(right) + 1, right);
    }
    return line.substr(0, columns);
}

} // namespace orvel
