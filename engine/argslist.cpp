/*
 * Reads a parameter list such as "int a, string b" once, and then binds the arguments of each call
 * to variables of those names and types. The constructor fills parameters_, and both forms of bind
 * go through bindAll, which reuses variables that already match and declares the rest.
 */
#include "engine/argslist.hpp"

#include "engine/strlib/charset.hpp"
#include "engine/tokenizer.hpp"

#include <array>

namespace orvel {
namespace {

struct ParameterType {
    std::string_view word;
    ValueType type;
};

constexpr std::array ParameterTypeTable{
    ParameterType{"int", ValueType::Integer},
    ParameterType{"string", ValueType::String},
    ParameterType{"object", ValueType::Object},
};

} // namespace

targslist::targslist(std::string_view text, ProgramLine line, SymbolTable& symbols) {
    for (const std::string& piece : ttokenizer(text, ",", "\"")) {
        for (const auto& [word, type] : ParameterTypeTable) {
            // The word alone is not enough, since a name must follow it. No word in the table
            // begins another, so a piece adds at most one parameter.
            if (piece.starts_with(word) && piece.size() > word.size())
                parameters_.push_back({symbols.intern(variableNameOf(tail(piece, word.size()))), type});
        }
        // A first piece that is no parameter ends the reading, and a text that is not empty then
        // raises the error below.
        if (parameters_.empty())
            break;
    }
    if (parameters_.empty() && !text.empty())
        throw LoadError(line, "ungülte Argumentenliste"_de);
}

template <class Argument>
std::optional<std::string> targslist::bindAll(std::span<const Argument> arguments,
                                              tvarlist& variables) const {
    // As a rule the parameters are still there from the call before.
    std::size_t kept = 0;
    for (const tvarlist::Variable& variable : variables.layout()) {
        // The count checks come first, so that neither parameters_ nor arguments is read past its
        // end.
        if (kept == count() || kept == arguments.size() || variable.size != 1 ||
            variable.name != parameters_[kept].name || variable.type != parameters_[kept].type)
            break;
        variables.assign(variable, 0, Value(arguments[kept++]));
    }
    variables.truncate(kept);

    // With three parameters, two arguments and both variables kept, only the third is declared
    // here, with the default. Arguments beyond the last parameter are ignored.
    for (std::size_t i = kept; i < count(); ++i) {
        const Value value =
            i < arguments.size() ? Value(arguments[i]) : defaultValueOfType(ValueType::String);
        if (auto error = variables.declare(parameters_[i].name, parameters_[i].type, value))
            return error;
    }
    return std::nullopt;
}

std::optional<std::string> targslist::bind(std::span<const Value> arguments, tvarlist& variables) const {
    return bindAll(arguments, variables);
}

std::optional<std::string> targslist::bind(std::span<const std::int32_t> arguments,
                                           tvarlist& variables) const {
    return bindAll(arguments, variables);
}

} // namespace orvel
