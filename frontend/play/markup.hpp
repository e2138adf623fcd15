// Renders the markup of story texts: "^" is a line break, "\" a double quote, and a placeholder in angle
// brackets is an object's declined name, a word that depends on who acts, or a style marker.
#pragma once

#include "engine/story.hpp"
#include "frontend/play/console.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace orvel {

/// From this position on, up to the next change, the text has this style.
struct StyleChange {
    std::size_t position;
    TextStyle style;
};

struct RenderedText {
    std::string text;
    std::vector<StyleChange> styles;
    /// Rendering stopped at a faulty placeholder: those behind it stand in the text as written.
    bool failed = false;
};

/// Without a story, no placeholder names an object.
RenderedText renderMarkup(std::string_view markup, const Story* story);

} // namespace orvel
