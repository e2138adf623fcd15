// Cuts a text at separator characters while keeping quoted and bracketed runs together.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

/// A set of bytes, written as a text that lists them.
class CharSet {
public:
    constexpr CharSet() = default;
    constexpr CharSet(const char* members) { add(members); }
    constexpr CharSet(std::string_view members) { add(members); }

    constexpr void add(std::string_view members) {
        for (const char c : members)
            members_[static_cast<unsigned char>(c)] = true;
    }

    constexpr CharSet with(std::string_view members) const {
        CharSet larger = *this;
        larger.add(members);
        return larger;
    }

    constexpr bool contains(char c) const { return members_[static_cast<unsigned char>(c)]; }

private:
    std::array<bool, 256> members_{};
};

enum class Separators { Drop, Keep };

class ttokenizer {
public:
    /// Of the `quotes`, round and square brackets nest and any other character opens and closes a quoted
    /// run, in which brackets do not count. No token is empty; a kept separator is a token of its own.
    ttokenizer(std::string_view text, const CharSet& separators, const CharSet& quotes = {},
               Separators mode = Separators::Drop);

    std::size_t tokenCount() const { return tokens_.size(); }
    /// Empty outside the list.
    const std::string& tokenAt(std::size_t index) const;

    bool hasNext() const { return next_ < tokens_.size(); }
    /// Empty once the tokens are used up.
    const std::string& nextToken() { return tokenAt(hasNext() ? next_++ : next_); }

    auto begin() const { return tokens_.begin(); }
    auto end() const { return tokens_.end(); }

private:
    std::vector<std::string> tokens_;
    std::size_t next_ = 0;
};

} // namespace orvel
