// Chooses the verb record that a sentence means, by its verb word, its particle and the slots that it fills.
#pragma once

#include "dosmachine/parser/context.hpp"

namespace kvz {

/// The last record that has all it needs wins; failing that, the first whose arguments could be asked for.
void MatchVerbRecord(ParserContext& context);

} // namespace kvz
