/*
 * Walks once over the text and cuts at each separator that lies outside quotes and brackets.
 * Nesting is told of the characters listed as quotes and answers whether a cut is allowed. The
 * quotes themselves stay in the token: a,"b,c",d cut at commas gives a, "b,c" and d.
 */
#include "engine/tokenizer.hpp"

namespace orvel {
namespace {

/// Follows the quotes and brackets of a text.
class Nesting {
public:
    bool isOpen() const { return inQuote_ || inBracket_; }

    void pass(char quoteOrBracket) {
        switch (quoteOrBracket) {
        case '(': open(parentheses_); break;
        case ')': close(parentheses_); break;
        case '[': open(squareBrackets_); break;
        case ']': close(squareBrackets_); break;
        // Any other quote character toggles, so different ones can close each other.
        default: inQuote_ = !inQuote_;
        }
    }

private:
    void open(int& depth) {
        if (!inQuote_) {
            ++depth;
            inBracket_ = true;
        }
    }

    void close(int& depth) {
        // Brackets inside a quoted run leave the depth alone.
        if (!inQuote_)
            inBracket_ = --depth > 0;
    }

    bool inQuote_ = false;
    bool inBracket_ = false;
    int parentheses_ = 0;
    int squareBrackets_ = 0;
};

} // namespace

ttokenizer::ttokenizer(std::string_view text, const CharSet& separators, const CharSet& quotes,
                       Separators mode) {
    Nesting nesting;
    std::size_t start = 0;
    const auto endTokenAt = [&](std::size_t end) {
        if (end > start)
            tokens_.emplace_back(text.substr(start, end - start));
        start = end + 1;
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        // Comes before the separator test, so a character in both sets already counts as nested
        // when it opens, and can cut when it closes the last bracket.
        if (quotes.contains(text[i]))
            nesting.pass(text[i]);
        if (separators.contains(text[i]) && !nesting.isOpen()) {
            endTokenAt(i);
            if (mode == Separators::Keep)
                tokens_.emplace_back(1, text[i]);
        }
    }
    // Without a separator at the end the last token is still pending; an unclosed quote puts the
    // whole rest into it.
    endTokenAt(text.size());
}

const std::string& ttokenizer::tokenAt(std::size_t index) const {
    // Static, because the caller gets a reference.
    static const std::string none;
    return index < tokens_.size() ? tokens_[index] : none;
}

} // namespace orvel
