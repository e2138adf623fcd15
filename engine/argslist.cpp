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
            if (piece.starts_with(word) && piece.size() > word.size())
                parameters_.push_back({symbols.intern(variableNameOf(tail(piece, word.size()))), type});
        }
        if (parameters_.empty())
            break;
    }
    if (parameters_.empty() && !text.empty())
        throw LoadError(line, "ungülte Argumentenliste"_de);
}

std::optional<std::string> targslist::bind(std::span<const Value> arguments, tvarlist& variables) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        const auto& [name, type] = parameters_[i];
        auto error = i < arguments.size()
                         ? variables.declare(name, type, arguments[i])
                         : variables.declare(name, type, defaultValueOfType(ValueType::String));
        if (error)
            return error;
    }
    return std::nullopt;
}

} // namespace orvel
