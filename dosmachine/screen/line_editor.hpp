// The prompt at which the player types a command, with its history and function keys.
#pragma once

#include "dosmachine/screen/output.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace kvz {

class LineEditor {
public:
    LineEditor(World& world, TextScreen& cells, TextWindow& window, Transcript& transcript, Output& output)
        : world_(world), cells_(cells), window_(window), transcript_(transcript), output_(output) {}

    /// The line that the player entered, which is never empty.
    std::string ReadCommandLine();

    /// Entry 1 is the newest line; an entry that does not exist is empty.
    std::string_view InputHistory(int entry) const;

private:
    struct Draft {
        std::string text;
        std::size_t cursor = 0;
        int historyEntry = 0; ///< The one being shown; 0 for a line of its own.

        void replace(std::string_view line);
    };

    std::string editLine(Position start);
    bool applyKey(Draft& draft, Key key) const;
    void browse(Draft& draft, int entry) const;
    void insert(Draft& draft, char character) const;

    World& world_;
    TextScreen& cells_;
    TextWindow& window_;
    Transcript& transcript_;
    Output& output_;
    std::vector<std::string> history_;
};

} // namespace kvz
