// The topic menu: a list that takes the place of the console's text until the player has chosen from it.
#pragma once

#include "engine/host.hpp"
#include "engine/story.hpp"
#include "frontend/play/screen.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

class TopicMenu {
public:
    /// Title and items are markup, separated by "^"; they are written through the host.
    TopicMenu(Host& host, Screen& screen, bool hasTitle, std::string_view pieces);

    int size() const { return static_cast<int>(items_.size()); }
    /// Returns the number of the chosen item, or 0 after Esc. The items may name objects of the story.
    std::int32_t run(const Story* story);

private:
    void write();
    std::optional<int> choose();

    Host& host_;
    Screen& screen_;
    std::optional<std::string> title_;
    std::vector<std::string> items_;
};

} // namespace orvel
