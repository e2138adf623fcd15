#include "frontend/play/text_box.hpp"

#include "engine/tokenizer.hpp"

#include <algorithm>

namespace orvel {

std::vector<std::string> textBoxLines(std::string_view text) {
    // Empty pieces are skipped, so an empty line needs a blank.
    std::string pieces;
    for (; !text.empty(); text.remove_prefix(text.starts_with("^^") ? 2 : 1))
        pieces += text.starts_with("^^") ? "^ ^" : text.substr(0, 1);
    std::ranges::replace(pieces, '\\', '"');

    std::vector<std::string> lines;
    for (const std::string& piece : ttokenizer(pieces, "^"))
        lines.push_back(" " + piece + " ");
    return lines;
}

} // namespace orvel
