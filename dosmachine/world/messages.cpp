/*
 * Gathers lines into numbered messages and finds them again; a missing group or message yields an
 * error text instead of lines.
 */
#include "dosmachine/world/messages.hpp"

namespace kvz {

void MessageStore::openGroup(Byte group) {
    groups_[group] = {.exists = true, .messages = {}};
}

void MessageStore::addLine(Byte group, std::string line) {
    Table<Lines>& messages = groups_[group].messages;
    Lines* last = messages.find(messages.size());
    // A final "+" keeps a message open: "a+", "b", "c" become one message of two lines and one of
    // a single line.
    if (last == nullptr || !last->back().ends_with('+'))
        last = &messages.append();
    last->push_back(std::move(line));
}

FoundMessage MessageStore::FindMessage(MessageRef message) const {
    const Group& group = groups_[message.group];
    if (!group.exists)
        return {{}, "[Fehler: Textmarke nicht gefunden]"};
    const int number = zeroAsHighest(message.number);
    if (!group.messages.contains(number))
        return {{},
                "[Fehler: Text nicht gefunden: " + hexByte(message.group) + ":" + hexByte(message.number) +
                    "]"};
    return {group.messages[number], {}};
}

} // namespace kvz
