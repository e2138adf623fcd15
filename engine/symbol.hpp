// Names and fixed texts of a story, each stored once, so that comparing two of them compares two pointers.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvel {

/// What a symbol points at.
struct SymbolEntry {
    std::string text;
    mutable bool namesVariable = false;
};

class Symbol {
public:
    /// No symbol at all: it equals none that a table hands out, and has no text.
    Symbol() = default;

    // Two texts that every table has.
    static Symbol empty() { return Symbol(&emptyEntry); }
    static Symbol null() { return Symbol(&nullEntry); }

    explicit operator bool() const { return entry_ != nullptr; }
    const std::string& text() const { return entry_->text; }
    bool operator==(const Symbol&) const = default;

    /// Whether some list of variables has ever held a variable of this name. Most names in expressions are
    /// functions, objects or built-ins, which then need no search through the variables.
    bool mayNameVariable() const { return entry_->namesVariable; }
    void markAsVariable() const { entry_->namesVariable = true; }

    struct Hash {
        std::size_t operator()(Symbol symbol) const noexcept {
            return std::hash<const void*>()(symbol.entry_);
        }
    };

private:
    friend class SymbolTable;
    using Entry = SymbolEntry;
    explicit Symbol(const Entry* entry) : entry_(entry) {}

    static inline const Entry emptyEntry;
    static inline const Entry nullEntry{"NULL"};

    const Entry* entry_ = nullptr;
};

class SymbolTable {
public:
    SymbolTable();

    Symbol intern(std::string_view text);
    /// No symbol when the text was never interned; then nothing in the story bears that name.
    Symbol find(std::string_view text) const;

private:
    std::deque<SymbolEntry> entries_;
    std::unordered_map<std::string_view, Symbol> symbols_;
};

/// Tells where a name stands in a list. Most lists are short and are searched; a long one gets a hash table.
class SymbolIndex {
public:
    static constexpr std::size_t none = -1;

    SymbolIndex() = default;
    SymbolIndex(const SymbolIndex& other) { *this = other; }
    SymbolIndex(SymbolIndex&&) = default;
    SymbolIndex& operator=(const SymbolIndex& other);
    SymbolIndex& operator=(SymbolIndex&&) = default;

    void append(Symbol name) {
        names_.push_back(name);
        if (names_.size() > longestSearched)
            hashNewest();
    }

    /// Drops the names behind the first `count`.
    void truncate(std::size_t count);

    /// The position of the last entry of that name, or `none`.
    std::size_t find(Symbol name) const {
        if (!positions_)
            return findBefore(name, names_.size());
        const auto found = positions_->find(name);
        return found == positions_->end() ? none : found->second;
    }

    /// The same among the entries in front of a position.
    std::size_t findBefore(Symbol name, std::size_t position) const {
        while (position-- > 0) {
            if (names_[position] == name)
                return position;
        }
        return none;
    }

private:
    using Positions = std::unordered_map<Symbol, std::size_t, Symbol::Hash>;
    static constexpr std::size_t longestSearched = 32;

    void hashNewest();

    std::vector<Symbol> names_;
    std::unique_ptr<Positions> positions_;
};

} // namespace orvel
