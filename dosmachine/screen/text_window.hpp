// The part of the screen under the status rows, in which the story scrolls by a page at a time.
#pragma once

#include "dosmachine/platform/text_screen.hpp"
#include "dosmachine/world/world.hpp"

namespace kvz {

class TextWindow {
public:
    TextWindow(const World& world, TextScreen& cells);

    /// As many as the game asks for, short of the whole screen.
    int statusRows() const;

    /// Clears the screen for a new game: empty status rows above, the cursor in the last row.
    void layOut();

    /// Clears the window and starts a page in its last row.
    void clearToBottom();

    /// Clears the window and starts a page in its second row.
    void clearToTop();

    /// Leaves an empty screen in plain colours, for the end of the program.
    void handBack();

    /// Returns to this window and its colour after drawing elsewhere. The cursor is a screen position.
    void RestoreTextWindow(Position cursor);

    /// Selects the colour of the story text, which outlasts prompts and pop-ups.
    void setCurrentColour(Colour colour);

    /// The player has seen everything so far.
    void startPage();

    /// To be called before rows are written. Pauses before the page is full if they would push unread text
    /// out of sight, as can happen on a low terminal or after lines that ran over.
    void makeRoom(int rows);

    /// Counts a line that has been ended, after a `MorePrompt` when it filled the page.
    void countLine();

    /// Counts lines without pausing.
    void addLines(int count);

    /// Shows "[...]" and waits: Enter brings a new page, the space bar one more line.
    void MorePrompt();

    /// Returns Enter or the space bar.
    Key WaitForContinueKey();

private:
    void clear(int cursorRow);
    int lastRowInSight();
    int pageLength() const;

    const World& world_;
    TextScreen& cells_;
    Colour CurrentColour;
    int LinesSincePrompt = 0;
    int unreadRows_ = 0;
};

} // namespace kvz
