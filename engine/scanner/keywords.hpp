// The vocabulary of statements.
#pragma once

#include "engine/codelist.hpp"

#include <string_view>

namespace orvel {

/// Where a statement may stand.
enum class Context { TopLevel, InFunction, OutsideFunctions, BelowTopLevel, Anywhere };

/// What follows the keyword.
enum class Parameters {
    /// Nothing counts, so `else if (x)` is a plain `else`.
    None,
    /// The first and the last character are taken for parentheses and dropped.
    Parenthesised,
    Bare,
};

struct tkeyword {
    std::string_view keyword;
    StatementCode code;
    Context context;
    Parameters parameters;
};

/// The first row whose keyword the statement begins with, as in `dozen=5`; none for an expression.
const tkeyword* findKeyword(std::string_view statement);

} // namespace orvel
