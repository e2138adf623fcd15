/*
 * Draws the rows above the story from three registers, which choose what stands at the left, in
 * the centre and at the right. Each field is first printed through the formatter into a string;
 * then the area is cleared and the strings are placed in it, each on one or more rows. Drawing
 * borrows the screen's window, so the text window has to be restored at the end.
 */
#include "dosmachine/text/status_line.hpp"

#include "dosmachine/world/queries.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace kvz {
namespace {

// Leaves the outer columns free: the left field starts in column 2, so a line of this length ends
// one column before the edge.
constexpr std::size_t longestLine = screenColumns - 2;
constexpr int messageSlot = 1;

std::string location(const World& world) {
    // Without a current room there is no place to describe, so the title stands in.
    if (world.CurrentRoomRecord == nullptr)
        return std::string(machineTitle);
    return IsDark(world) ? "Im Dunkeln" : LocationTitle(world) + PlaceSuffix(world);
}

/// An exit that only prints a message leads nowhere and is left out.
std::string exits(const World& world) {
    std::string list;
    // In the dark the exits are not given away, and the field stays empty.
    if (IsDark(world))
        return list;
    // Empty for the first exit, so that the list does not begin with a comma.
    std::string_view separator;
    for (const Direction direction : world.directions()) {
        const Byte exit = world.currentRoom().exits[direction];
        if (world.isRoom(exit) || world.isCodeExit(exit)) {
            list.append(separator).append(world.lexicon.DirectionWords[direction].shortName);
            separator = ", ";
        }
    }
    return list;
}

std::string fieldText(const World& world, StatusField kind) {
    switch (kind) {
    case StatusField::Location: return location(world);
    case StatusField::Turns: return std::to_string(world.TurnCounter);
    case StatusField::Score: return std::to_string(TotalScore(world));
    case StatusField::ScoreAndTurns:
        // The slash is doubled because this text goes through `PrintText`, where a single one
        // starts a code.
        return std::to_string(TotalScore(world)) + "//" + std::to_string(world.TurnCounter);
    case StatusField::Clock: return FormatClock(world);
    case StatusField::Exits: return exits(world);
    // Register values outside the enumeration also end here and leave their field blank.
    default: return "";
    }
}

std::string BuildStatusField(const World& world, Output& output, Formatter& formatter, StatusField kind) {
    const auto print = [&] {
        if (kind == StatusField::Message)
            formatter.PrintMessage(world.MessageSlots[messageSlot]);
        else
            formatter.PrintText(fieldText(world, kind));
    };
    return cut(output.collect(print), lineCapacity);
}

int startColumn(Register field, int length) {
    switch (field) {
    case Register::StatusLeft: return 2;
    // With 80 columns, a line of 11 characters starts at 40 - 5 = 35.
    case Register::StatusCentre: return screenColumns / 2 - length / 2;
    default: return screenColumns - length;
    }
}

void PrintStatusField(TextScreen& cells, std::string_view text, Register field, Colour colour) {
    for (int row = 1; !text.empty(); ++row) {
        // Without a further break `find` gives `npos`, and the rest of the text is the line.
        const std::size_t end = std::min(text.find(StatusLineBreak), text.size());
        const std::string_view line = text.substr(0, std::min(end, longestLine));
        cells.PutTextAt({startColumn(field, static_cast<int>(line.size())), row}, line, colour);
        // Steps over the break as well. The last line has none, and removing more than is left
        // would be undefined. An empty line still uses up its row.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

} // namespace

void DrawStatusLine(const World& world, Screen& screen, Formatter& formatter) {
    // Read before the window changes, since drawing moves the cursor.
    const int SavedCursorRow = screen.cells.frame().cursor.row;
    if (const int rows = screen.window.statusRows(); rows > 0) {
        const Window area{.bottom = rows};
        const Colour colour = world.display.StatusColour;

        // All fields are built before any is shown, and in their own rows: a paragraph end in one of
        // them writes to the screen, where it must disturb neither the story nor the other fields.
        screen.cells.setWindow(area);
        constexpr std::array fields{Register::StatusLeft, Register::StatusCentre, Register::StatusRight};
        std::array<std::string, fields.size()> texts;
        for (std::size_t i = 0; i < fields.size(); ++i)
            texts[i] = BuildStatusField(world, screen.output, formatter, StatusField{world.reg(fields[i])});

        // Set again, since printing the fields may have changed the window.
        screen.cells.setWindow(area);
        // Clearing comes after building, so that whatever a field wrote to these rows meanwhile is
        // wiped out.
        screen.cells.FillWindowCells(' ', colour);
        for (std::size_t i = 0; i < fields.size(); ++i)
            PrintStatusField(screen.cells, texts[i], fields[i], colour);
    }
    // Also done when there are no status rows, so the cursor returns to column 1 in either case.
    screen.window.RestoreTextWindow({1, SavedCursorRow});
}

} // namespace kvz
