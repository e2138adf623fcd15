// The box that shows one message as it is written, text codes and all.
#include "dosmachine/screen/pop_up.hpp"
#include "dosmachine/screen/screen.hpp"

#include <algorithm>
#include <span>
#include <vector>

namespace kvz {
namespace {

constexpr std::size_t maxLines = 10;
constexpr std::size_t maxLineLength = 56;
constexpr int sidePadding = 2;
constexpr int rowsBelowStatus = 3;

std::vector<std::string_view> boxLines(std::span<const std::string> message) {
    std::vector<std::string_view> lines;
    for (std::string_view line : message.first(std::min(message.size(), maxLines))) {
        if (line.ends_with('+'))
            line.remove_suffix(1);
        lines.push_back(line.substr(0, maxLineLength));
    }
    return lines;
}

/// Even, so that the box stands in the middle of the screen.
int textWidth(const std::vector<std::string_view>& lines) {
    int width = 0;
    for (const std::string_view line : lines)
        width = std::max(width, static_cast<int>(line.size()));
    return width + width % 2;
}

/// Removes the mark that aligns a line, and returns the blanks that go before it.
int takeAlignment(std::string_view& line, int width) {
    if (line.empty() || !contains("<.>", line.front()))
        return 0;
    const char mark = line.front();
    line.remove_prefix(1);
    const int spare = width - static_cast<int>(line.size());
    return mark == '>' ? spare : mark == '.' ? spare / 2 : 0;
}

} // namespace

void Screen::ShowMessageBox(MessageRef message) {
    const FoundMessage found = world_.messages.FindMessage(message);
    if (!found.error.empty()) {
        output.WriteWrapped(found.error);
        return;
    }
    const std::vector<std::string_view> lines = boxLines(found.lines);
    const int width = textWidth(lines);
    const int left = (screenColumns - width) / 2 - sidePadding;
    const int top = window.statusRows() + rowsBelowStatus;
    const Window area{left, top, left + width + 2 * sidePadding - 1,
                      top + static_cast<int>(lines.size()) + 1};

    const PopUp box(cells, window, area, world_.display.WindowColour);
    int row = 2;
    for (std::string_view line : lines) {
        const int indent = takeAlignment(line, width);
        cells.PutTextAt({sidePadding + 1 + indent, row++}, line, cells.colour());
    }
    cells.moveTo({cells.window().width(), cells.window().height()});
    window.WaitForContinueKey();
}

} // namespace kvz
