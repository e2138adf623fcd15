// Reads one noun phrase: a pronoun, a number, or an article or count, two adjectives and nouns that agree.
#pragma once

#include "dosmachine/parser/context.hpp"

#include <optional>

namespace kvz {

/// Only the direct object can come with a count, and only there "einen" is one.
enum class Counting { Refused, Allowed };

/// The phrase that begins at the current word, which then rests on its last word. Without one the
/// position stays, unless an unknown word is to blame; words that cannot be read in any case fail the
/// sentence.
std::optional<NounPhrase> MatchNounPhrase(ParserContext& context, Case inCase,
                                          Counting counting = Counting::Refused);

/// Whether the word is an article of this gender; if so, the adjective endings that follow it are in force.
bool matchArticle(PhraseGrammar& grammar, std::string_view word, Gender gender);

/// Leaves "keine blaue Lampe" in the list buffer and fails the sentence.
void failWithNoSuchThing(ParserContext& context, const NounPhrase& phrase);

} // namespace kvz
