/*
 * Reads the help line by line and decides by the first word; what is no heading goes to the topic
 * opened last.
 */
#include "frontend/files/help_file.hpp"

#include <istream>
#include <sstream>

namespace orvel {

std::vector<HelpTopic> parseHelp(std::string_view content) {
    std::vector<HelpTopic> topics;
    std::istringstream lines{std::string(content)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "@thema") {
            int number = 0;
            std::string title;
            std::getline(words >> number >> std::ws, title);
            topics.push_back({HelpContext{number}, title, {}, {}});
        } else if (topics.empty()) {
            // Lines above the first heading have no topic to join.
            continue;
        } else if (first == "@index") {
            // Skipping blanks each time turns "a; b" into "a" and "b".
            for (std::string keyword; std::getline(words >> std::ws, keyword, ';');)
                topics.back().keywords.push_back(keyword);
        } else {
            topics.back().text += line + '\n';
        }
    }
    return topics;
}

} // namespace orvel
