// Reads what follows the verb, in any order: objects in their cases, lists, prepositions, a particle and a
// direction.
#pragma once

#include "dosmachine/parser/context.hpp"

#include <string_view>

namespace kvz {

/// Reads from the current word to the end of the command: ",", ".", "und" or the end of the line.
void readSentenceParts(ParserContext& context);

inline bool isAlleOrBeide(std::string_view word) {
    return word == "alle" || word == "beide";
}

} // namespace kvz
