#include "frontend/play/markup.hpp"

#include "engine/strlib/text.hpp"
#include "frontend/play/noun_phrase.hpp"

#include <algorithm>
#include <optional>
#include <utility>

namespace orvel {
namespace {

/// Both brackets included.
constexpr std::size_t maxPlaceholderLength = 255;
/// A name may hold placeholders itself. One placeholder that leads to more than these never ends.
constexpr int maxPlaceholdersBroughtIn = 100;

TextStyle styleOf(char marker) {
    switch (marker) {
    case 'b': return TextStyle::Bold;
    case 'i': return TextStyle::Italic;
    case 'u': return TextStyle::Underline;
    case 's': return TextStyle::StrikeOut;
    default: return TextStyle::Plain;
    }
}

class Renderer {
public:
    Renderer(std::string_view markup, const Story* story)
        : story_(story), source_(markup), ownTextLeft_(markup.size()) {
        std::ranges::replace(source_, '\\', '"');
        std::ranges::replace(source_, '^', '\n');
    }

    RenderedText render() && {
        while (!rendered_.failed && copyUpToPlaceholder())
            rendered_.failed = !replacePlaceholder();
        rendered_.text += rest();
        return std::move(rendered_);
    }

private:
    std::string_view rest() const { return tail(source_, position_); }

    bool copyUpToPlaceholder() {
        const std::string_view plain = before(rest(), '<');
        rendered_.text += plain;
        position_ += plain.size();
        return !rest().empty();
    }

    bool replacePlaceholder() {
        const std::size_t end = rest().substr(0, maxPlaceholderLength).find('>');
        if (end == std::string_view::npos)
            return false;
        broughtIn_ = rest().size() > ownTextLeft_ ? broughtIn_ + 1 : 0;
        const std::string_view content = rest().substr(1, end - 1);
        position_ += end + 1;
        ownTextLeft_ = std::min(ownTextLeft_, rest().size());

        const std::optional<std::string> words = expand(content);
        if (!words || broughtIn_ > maxPlaceholdersBroughtIn)
            return false;
        if (contains(*words, '<'))
            source_.replace(0, std::exchange(position_, 0), *words);
        else
            rendered_.text += *words;
        return true;
    }

    /// The content is an optional article word, an object id, and any further words.
    std::optional<std::string> expand(std::string_view content) {
        const std::string_view articleWord = content.substr(0, content.find(' ') + 1);
        const std::string_view words = content.substr(articleWord.size());
        const std::string_view id = before(words, ' ');
        if (id.empty())
            return std::nullopt;

        if (const auto object = story_ != nullptr ? story_->findObject(id) : std::nullopt)
            return articleWord.empty() ? std::nullopt : nounPhrase(*object, articleWord, behind(words, ' '));
        if (id.size() > 1)
            return std::string(story_ == nullptr || story_->playerActs() ? before(articleWord, ' ') : id);
        if (id == "/")
            closeRun();
        else
            openRun(styleOf(id.front()));
        return "";
    }

    // Runs do not nest. One that is never closed lasts to the end of the text, beneath the later ones.
    void openRun(TextStyle style) {
        if (runIsOpen_)
            styleBeneath_ = rendered_.styles.back().style;
        rendered_.styles.push_back({rendered_.text.size(), style});
        runIsOpen_ = true;
    }

    // Closing a run again moves its end.
    void closeRun() {
        if (std::exchange(runIsOpen_, false))
            rendered_.styles.push_back({rendered_.text.size(), styleBeneath_});
        else if (!rendered_.styles.empty())
            rendered_.styles.back().position = rendered_.text.size();
    }

    const Story* story_;
    std::string source_;
    std::size_t position_ = 0;
    /// How much of the unread source is the text's own; what stands before that came from placeholders.
    std::size_t ownTextLeft_;
    int broughtIn_ = 0;
    bool runIsOpen_ = false;
    TextStyle styleBeneath_ = TextStyle::Plain;
    RenderedText rendered_;
};

} // namespace

RenderedText renderMarkup(std::string_view markup, const Story* story) {
    return Renderer(markup, story).render();
}

} // namespace orvel
