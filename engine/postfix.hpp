// Turns the infix text of an expression into the postfix text in which expressions are stored.
#pragma once

#include <string>
#include <string_view>

namespace orvel {

/// Replaces each two-character operator outside string literals by its byte.
std::string compactOperators(std::string_view text);

/// Converts a compacted expression: `max(a,b+1)` becomes `a b 1 +   max`. An array index stays as it is
/// written. Throws StoryFault for a ")" without its "(".
std::string toPostfix(std::string_view infix);

} // namespace orvel
