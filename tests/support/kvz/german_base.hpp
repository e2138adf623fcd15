// What every German game needs before its story begins: the machine's messages and words for its verbs.
#pragma once

#include "dosmachine/parser/scope.hpp"
#include "tests/support/kvz/game_builder.hpp"

namespace kvz {

/// The base's prepositions and particles beside those to which the machine gives a role.
namespace prep {
constexpr Preposition an{1};
constexpr Preposition von{5};
constexpr Preposition ab{9};
constexpr Preposition zu{10};
constexpr Preposition um{11};
constexpr Preposition hin{12};
constexpr Preposition weg{13};
constexpr Preposition mit{14};
constexpr Preposition nach{15};
constexpr Preposition durch{16};
constexpr Preposition ueber{17};
constexpr Preposition fallen{18};
} // namespace prep

/// Scope codes for the arguments of verbs.
namespace scope {
constexpr Byte reachable = toByte(ScopeKind::Reachable);
constexpr Byte carried = toByte(ScopeKind::Carried);
constexpr Byte present = toByte(ScopeKind::Present);
constexpr Byte anything = toByte(ScopeKind::Anything);
constexpr Byte notCarried = toByte(ScopeKind::NotCarried);
constexpr Byte inObject2 = toByte(ScopeKind::HeldByOther);
/// Added to one of these: lists, counts and "alles" are allowed.
constexpr Byte many = Scope::severalBit | Scope::allBit;
} // namespace scope

/// The base uses the verb numbers below this one.
constexpr Byte firstGameVerb = 60;

/// A text for every message of group 0.
void addGermanMessages(GameBuilder& game);

/// Words for every built-in verb, prepositions, contractions, and a noun-phrase hook that takes a quoted
/// passage as an object.
void addGermanVerbs(GameBuilder& game);

inline void addGermanBase(GameBuilder& game) {
    addGermanMessages(game);
    addGermanVerbs(game);
}

} // namespace kvz
