/*
 * Cuts a word out of the line as typed; a word number out of range has start 0 and yields an empty
 * text.
 */
#include "dosmachine/world/command.hpp"

namespace kvz {

std::string CommandWords::InputWordText(int index) const {
    const InputWord& word = at(index);
    if (word.start < 1 || word.start > static_cast<int>(line.size()))
        return {};
    return line.substr(word.start - 1, word.length);
}

} // namespace kvz
