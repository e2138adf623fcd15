/*
 * Interns texts and keeps positions of names. Equal texts get the same entry within a table, and
 * the index relies on that when it hashes and compares pointers.
 */
#include "engine/symbol.hpp"

namespace orvel {

SymbolTable::SymbolTable() {
    // Interning "" or "NULL" thus yields the same symbols as Symbol::empty() and Symbol::null().
    for (const Symbol fixed : {Symbol::empty(), Symbol::null()})
        symbols_.emplace(fixed.text(), fixed);
}

Symbol SymbolTable::intern(std::string_view text) {
    if (const Symbol known = find(text))
        return known;
    // A deque does not move its entries when it grows, so pointers to them stay valid. The map's
    // key must view the entry's text, as the caller's may be gone soon.
    const Symbol symbol(&entries_.emplace_back(SymbolEntry{std::string(text)}));
    symbols_.emplace(symbol.text(), symbol);
    return symbol;
}

Symbol SymbolTable::find(std::string_view text) const {
    const auto found = symbols_.find(text);
    return found == symbols_.end() ? Symbol() : found->second;
}

SymbolIndex& SymbolIndex::operator=(const SymbolIndex& other) {
    names_ = other.names_;
    positions_ = other.positions_ ? std::make_unique<Positions>(*other.positions_) : nullptr;
    return *this;
}

void SymbolIndex::truncate(std::size_t count) {
    names_.resize(count);
    // The table still has the dropped names, and they may have displaced earlier positions of the
    // same name. The next append beyond the limit rebuilds it.
    positions_.reset();
}

void SymbolIndex::hashNewest() {
    std::size_t first = names_.size() - 1;
    if (!positions_) {
        positions_ = std::make_unique<Positions>();
        first = 0;
    }
    // A later position overwrites an earlier one, which makes find return the last entry.
    for (std::size_t position = first; position < names_.size(); ++position)
        (*positions_)[names_[position]] = position;
}

} // namespace orvel
