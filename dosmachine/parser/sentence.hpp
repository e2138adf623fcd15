// Reads the frame of a sentence: a correction, whom it addresses, its verb or the question that it answers,
// and where the next command of the line begins.
#pragma once

#include "dosmachine/parser/context.hpp"

namespace kvz {

/// Fills the slots of the command and their phrases from the words, or fails.
void ParseSentence(ParserContext& context);

} // namespace kvz
