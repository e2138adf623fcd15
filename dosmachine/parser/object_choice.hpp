// Picks the one object that a phrase means, or asks the player which.
#pragma once

#include "dosmachine/parser/context.hpp"
#include "dosmachine/parser/scope.hpp"

#include <string_view>

namespace kvz {

/// Prefers the candidates in scope to those that are merely visible. Without a result the sentence has
/// failed, unless the phrase was empty. `prefix` opens a question: "mit ".
ObjectId ChooseObject(ParserContext& context, const NounPhrase& phrase, Scope scope, Case inCase,
                      ObjectId slotValue, std::string_view prefix);

} // namespace kvz
