// Recognises single words: verbs in their imperative forms, prepositions, directions, and whatever else a
// game knows. Where a list holds a word twice, the later entry counts.
#pragma once

#include "dosmachine/world/world.hpp"

#include <string_view>

namespace kvz {

bool IsKnownWord(const World& world, std::string_view word);

Preposition FindPreposition(const Lexicon& lexicon, std::string_view word);

/// The preposition in "darauf", "dahinter", "hinein" or "herunter".
Preposition MatchPronominalAdverb(const Lexicon& lexicon, std::string_view word);

/// The direction at the current word. Moves past a "nach" that leads up to it.
Direction MatchDirection(World& world);

/// The verb word of which this is the singular or plural imperative: "geh", "gehe", "geht".
Byte findImperative(const Lexicon& lexicon, std::string_view word);

/// The verb word of "gehen" in "gehen Sie".
Byte findPoliteImperative(const Lexicon& lexicon, std::string_view word);

} // namespace kvz
