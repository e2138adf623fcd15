/*
 * Keeps an object's attribute names without duplicates, compared regardless of letter case, and
 * stores them as a count followed by the scrambled names.
 */
#include "engine/attrlist.hpp"

#include "engine/strlib/charset.hpp"
#include "engine/strlib/text.hpp"
#include "engine/tokenizer.hpp"

#include <algorithm>

namespace orvel {
namespace {

auto isNamed(std::string_view name) {
    return [name](const std::string& attribute) { return equalsIgnoringCase(attribute, name); };
}

} // namespace

void TAttrList::withAttr(std::string_view text) {
    // A run between two blanks may hold commas.
    for (const std::string& piece : ttokenizer(text, ",", " ")) {
        if (piece.starts_with('~'))
            std::erase_if(names_, isNamed(tail(piece, 1)));
        else if (!hasAttr(piece))
            names_.push_back(piece);
    }
}

bool TAttrList::hasAttr(std::string_view name) const {
    return std::ranges::any_of(names_, isNamed(name));
}

void TAttrList::save(ByteWriter& file) const {
    file.writeInt(static_cast<std::int32_t>(names_.size()));
    for (const std::string& name : names_)
        file.writeScrambled(name);
}

void TAttrList::read(ByteReader& file) {
    names_.clear();
    // Each stored name passes through withAttr again, so the rules for commas, "~" and duplicates
    // hold for loaded data as well. A count of zero or less leaves the list empty.
    for (std::int32_t left = file.readInt(); left > 0; --left)
        withAttr(file.readScrambled());
}

} // namespace orvel
