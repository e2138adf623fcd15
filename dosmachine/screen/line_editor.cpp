/*
 * Reads one command at the prompt and records it in the history and the transcript. `editLine`
 * passes each key to `applyKey`, which changes a `Draft`, and then repaints the line from that
 * draft. The draft's cursor stays between 0 and the length of its text, which the erasing and
 * inserting rely on.
 */
#include "dosmachine/screen/line_editor.hpp"

#include "dosmachine/platform/letter_case.hpp"

#include <algorithm>

namespace kvz {
namespace {

constexpr std::size_t historyLength = 12;
// The margins are taken off this before it limits the typed text.
constexpr int longestInput = 76;
constexpr std::string_view arrowPrompt = "> ";
constexpr std::string_view colonPrompt = ": ";

bool inEditorCharSet(char character) {
    // The German letters lie outside the range, whether `char` is signed or not, so they are
    // looked up separately.
    return (character >= ' ' && character <= '|') || contains("äöüÄÖÜß"_dos, character);
}

} // namespace

std::string LineEditor::ReadCommandLine() {
    const Display& display = world_.display;
    world_.set(Register::OutputOff, false);
    window_.startPage();

    const int row = cells_.frame().cursor.row;
    window_.RestoreTextWindow({display.LeftMargin + 1, row});
    cells_.setColour(world_.has(PromptBit::Highlighted) ? display.HighlightColour : display.NormalColour);
    cells_.write(display.colonPrompt ? colonPrompt : arrowPrompt);
    // Taken after the prompt is written, so the text starts right behind it.
    std::string line = editLine(cells_.cursor());

    // The newest line goes first, even if it repeats an older one, and a thirteenth pushes out the
    // oldest.
    history_.insert(history_.begin(), line);
    history_.resize(std::min(history_.size(), historyLength));

    window_.setCurrentColour(display.NormalColour);
    cells_.writeLine();
    output_.setLineFresh();
    // The transcript gets the arrow prompt even when the screen shows the colon.
    transcript_.WriteTranscriptLine(std::string(display.LeftMargin, ' ').append(arrowPrompt).append(line));
    return line;
}

std::string_view LineEditor::InputHistory(int entry) const {
    // The view points into the history and holds only until the next line is added.
    return entry >= 1 && entry <= std::ssize(history_) ? history_[entry - 1] : std::string_view();
}

void LineEditor::Draft::replace(std::string_view line) {
    text = line;
    cursor = text.size();
}

std::string LineEditor::editLine(Position start) {
    Draft draft;
    // Enter on an empty draft, or a function key without a text, goes on reading.
    for (bool entered = false; !entered || draft.text.empty();) {
        const int lengthBefore = static_cast<int>(draft.text.size());
        entered = applyKey(draft, cells_.readKey());
        // Blanks the old length first, as the new text may be shorter, and one cell more for the
        // cursor behind the text.
        cells_.PutCharsAt(start, ' ', lengthBefore + 1, cells_.colour());
        cells_.PutTextAt(start, draft.text + ' ', cells_.colour());
        cells_.moveTo({start.column + static_cast<int>(draft.cursor), start.row});
    }
    return draft.text;
}

/// True when the key enters the line.
bool LineEditor::applyKey(Draft& draft, Key key) const {
    if (key >= Key::F1 && key <= Key::F10) {
        // The texts count from 1: F3 gives 61 - 59 + 1 = 3.
        draft.replace(world_.lexicon.FunctionKeyTexts[codeOf(key) - codeOf(Key::F1) + 1]);
        return true;
    }
    switch (key) {
    case Key::Enter: return true;
    case Key::Backspace:
        if (draft.cursor > 0)
            draft.text.erase(--draft.cursor, 1);
        break;
    // At the end of the text this erases nothing.
    case Key::Delete: draft.text.erase(draft.cursor, 1); break;
    // The cursor is unsigned and would wrap around below 0.
    case Key::Left: draft.cursor -= draft.cursor > 0 ? 1 : 0; break;
    case Key::Right: draft.cursor = std::min(draft.cursor + 1, draft.text.size()); break;
    case Key::Home: draft.cursor = 0; break;
    case Key::End: draft.cursor = draft.text.size(); break;
    case Key::Up: browse(draft, draft.historyEntry + 1); break;
    case Key::Down: browse(draft, draft.historyEntry - 1); break;
    default: insert(draft, characterOf(key));
    }
    return false;
}

void LineEditor::browse(Draft& draft, int entry) const {
    if (entry < 0 || entry > std::ssize(history_))
        return;
    // Entry 0 gives an empty line, so what was typed before browsing does not come back.
    draft.historyEntry = entry;
    draft.replace(InputHistory(entry));
}

void LineEditor::insert(Draft& draft, char character) const {
    // With margins of 2 and 2, 72 characters are left.
    const int capacity = longestInput - world_.display.LeftMargin - world_.display.RightMargin;
    if (!inEditorCharSet(character) || std::ssize(draft.text) >= capacity)
        return;
    std::string typed(1, character);
    if (world_.has(PromptBit::UpperCaseEcho))
        typed = UpperCaseGerman(typed);
    draft.text.insert(draft.cursor, typed);
    // Moves by the length, since "ß" may have become "SS".
    draft.cursor += typed.size();
}

} // namespace kvz
