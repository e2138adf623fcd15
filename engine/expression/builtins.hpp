// The functions that every story can call without declaring them.
#pragma once

#include "engine/runtime.hpp"

#include <span>
#include <string>
#include <string_view>

namespace orvel {

struct BuiltinCall {
    Runtime& runtime;
    /// The running function, or the object in front of the dot.
    tnode& node;
    /// Only their texts count. Not to be read once the host has been asked for something.
    std::span<const Value> arguments;
    /// The variable that the last argument was read from, if any.
    Symbol argumentName;
    ProgramLine line;
    /// Set to make the expression fail with this report.
    std::string error;
};

struct tafunction {
    std::string_view name;
    ValueType resultType;
    std::size_t arity;
    Value (*implementation)(BuiltinCall& call);
};

/// The names of the built-in functions as one story's symbols, for findBuiltin.
SymbolIndex copyBuiltinTable(SymbolTable& symbols);
const tafunction* findBuiltin(const SymbolIndex& builtinNames, Symbol name);

} // namespace orvel
