// The text of an `int`, `string` or `object` statement, read once into what it declares.
#pragma once

#include "engine/value.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace orvel {

constexpr std::size_t maxArraySize = 1'000'000;

struct Declaration {
    Symbol name;
    ValueType type = ValueType::Integer;
    /// 1 for a plain variable; 0 when the declaration is too wrong to declare anything.
    std::size_t size = 0;
    /// One for each element, or none when all start with the type's default.
    std::vector<Value> initialValues;
    /// What is wrong with it, if anything. Reported when it is carried out.
    std::string error;
};

/// Reads `a,b=5,c[2]=(1,2)`. Initial values are taken as written, not evaluated.
std::vector<Declaration> parseDeclarations(std::string_view text, ValueType type, SymbolTable& symbols);

/// An array that holds the given values.
Declaration arrayDeclaration(Symbol name, ValueType type, std::vector<Value> values);

/// Only the first 25 characters of a variable's name count, and an index is no part of it.
std::string_view variableNameOf(std::string_view written);

} // namespace orvel
