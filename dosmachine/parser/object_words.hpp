// Finds the objects and classes that a word names as their noun or adjective.
#pragma once

#include "dosmachine/text/inflection.hpp"
#include "dosmachine/world/world.hpp"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace kvz {

/// Whether the word is these pieces joined, as far as a word has room for them.
bool spells(std::string_view word, std::initializer_list<std::string_view> pieces);

struct AdjectiveMatch {
    ByteSet objects;
    std::string stem;             ///< of the first adjective that matched with an ending
    std::optional<Gender> gender; ///< the highest that the ending fits; unknown when it was cut off

    bool found() const { return !objects.empty(); }
    bool hasEnding() const { return !stem.empty(); }
};

enum class BareAdjective { Allowed, Refused };

AdjectiveMatch matchAdjectives(const World& world, std::string_view word, EndingTable table, Case inCase,
                               BareAdjective bare);

struct NounMatch {
    ByteSet objects;
    std::optional<Gender> gender; ///< the lowest among the nouns that matched
};

/// A noun, its dative in the plural, or a compound. `gender` is what the words before it call for, if
/// anything.
NounMatch matchNouns(const World& world, std::string_view word, Case inCase, std::optional<Gender> gender);

/// The objects, not the classes, that have the word as a noun or a compound.
ByteSet AddNounMatches(const World& world, std::string_view word);

/// Those of the objects that can go without a noun, since they have an empty one: "die rote".
NounMatch matchEmptyNouns(const World& world, const ByteSet& objects);

/// Replaces the classes in the set by their members.
void ExpandClassMembers(const World& world, ByteSet& set);

} // namespace kvz
