#include "dosmachine/platform/frame.hpp"

#include "dosmachine/platform/code_page.hpp"

#include <algorithm>

namespace kvz {
namespace {

bool isBlank(const Frame::Row& row) {
    return std::ranges::all_of(row, [](Cell cell) { return cell.character == ' '; });
}

/// 0 on an empty screen.
int lastRowWithText(const Frame& frame) {
    int last = screenRows;
    while (last > 0 && isBlank(frame.row(last)))
        --last;
    return last;
}

} // namespace

std::string Frame::rowText(int number) const {
    std::string utf8;
    for (const Cell cell : row(number))
        appendUtf8(utf8, glyphOf(cell.character));
    utf8.erase(utf8.find_last_not_of(' ') + 1);
    return utf8;
}

std::string Frame::text() const {
    std::string lines;
    const int last = lastRowWithText(*this);
    for (int number = 1; number <= last; ++number) {
        if (!lines.empty() || !isBlank(row(number)))
            lines += rowText(number) + '\n';
    }
    return lines;
}

std::vector<int> Frame::rowsShownIn(int height) const {
    height = std::clamp(height, 1, screenRows);
    const int pinned = std::min(pinnedRows, height - 1);

    // A pop-up must be seen from its top, and the cursor always.
    int hidden = std::max(lastRowWithText(*this) - height, 0);
    if (window.width() < screenColumns)
        hidden = std::min(hidden, std::max(window.top - pinned - 1, 0));
    hidden = std::min(hidden, std::max(cursor.row - pinned - 1, 0));
    hidden = std::max(hidden, cursor.row - height);

    std::vector<int> shown;
    for (int line = 1; line <= height; ++line)
        shown.push_back(line <= pinned ? line : line + hidden);
    return shown;
}

} // namespace kvz
