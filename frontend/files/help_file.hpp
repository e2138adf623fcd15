// The help file: UTF-8 text in which "@thema NUMBER TITLE" opens a topic, "@index" lists its keywords,
// separated by ";", and all other lines are its text in Markdown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvel {

/// The numbers of the topics that windows ask for.
enum class HelpContext {
    Display = 300,
    Transcript = 301,
    FunctionKeys = 302,
    Autostart = 303,
    Picture = 305
};

struct HelpTopic {
    HelpContext context{};
    std::string title;
    std::vector<std::string> keywords;
    std::string text;
};

std::vector<HelpTopic> parseHelp(std::string_view content);

} // namespace orvel
