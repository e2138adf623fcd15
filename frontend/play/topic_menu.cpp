/*
 * Shows a list of topics in place of the console's text and lets the cursor keys move a mark over
 * it. The constructor splits the pieces; run writes them, waits in choose, then clears the list
 * and leaves either the chosen item or the earlier caption in the status line. The marked line is
 * computed from the layout that write produces, so the two must change together.
 */
#include "frontend/play/topic_menu.hpp"

#include "engine/strlib/charset.hpp"
#include "engine/tokenizer.hpp"

namespace orvel {
namespace {

constexpr int linesAboveMenu = 1;
constexpr int linesOfTitle = 2;

bool isMenuKey(Keystroke key) {
    return key.key == Key::Up || key.key == Key::Down || key.key == Key::Enter || key.key == Key::Escape;
}

} // namespace

TopicMenu::TopicMenu(Host& host, Screen& screen, bool hasTitle, std::string_view pieces)
    : host_(host), screen_(screen) {
    ttokenizer tokens(pieces, "^");
    if (hasTitle)
        title_ = tokens.nextToken();
    while (tokens.hasNext())
        items_.push_back(tokens.nextToken());
}

std::int32_t TopicMenu::run(const Story* story) {
    const std::string captionBefore = screen_.caption();
    screen_.showCaption(" Cursor:Thema auswählen   Enter:Thema lesen   Esc:Weiter"_de);
    write();
    // Leaving here also keeps choose from dividing by a size of zero.
    if (items_.empty()) {
        screen_.showCaption(captionBefore);
        host_.ReportError(std::nullopt, "Menue?");
        return 0;
    }

    const std::optional<int> choice = choose();
    screen_.showCaption(choice ? " " + renderMarkup(items_[*choice], story).text : captionBefore);
    screen_.clear();
    host_.WriteText("^");
    return choice ? *choice + 1 : 0;
}

void TopicMenu::write() {
    screen_.clear();
    host_.WriteText("^");
    if (title_)
        host_.WriteText(" " + *title_ + "^^");
    for (const std::string& item : items_)
        host_.WriteText("   " + item + "^");
}

std::optional<int> TopicMenu::choose() {
    // A single item counts as chosen without a key.
    if (size() == 1)
        return 0;
    const int firstLine = linesAboveMenu + (title_ ? linesOfTitle : 0);
    for (int selected = 0;;) {
        screen_.console().markLine(firstLine + selected);
        switch (screen_.keyboard().waitFor(Wait::Menu, isMenuKey).key) {
        // Adding size() - 1 avoids a negative remainder: among 4 items, Up leads from 0 to 3.
        case Key::Up: selected = (selected + size() - 1) % size(); break;
        case Key::Down: selected = (selected + 1) % size(); break;
        case Key::Enter: return selected;
        default: return std::nullopt;
        }
    }
}

} // namespace orvel
