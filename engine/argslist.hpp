// The formal parameters of a story function.
#pragma once

#include "engine/global.hpp"
#include "engine/varlist.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

class targslist {
public:
    targslist() = default;
    /// Reads `intcount,stringtext`: the blanks are gone by now. Throws LoadError when the first piece is no
    /// parameter; a later one that is none is dropped.
    targslist(std::string_view text, ProgramLine line, SymbolTable& symbols);

    std::size_t count() const { return parameters_.size(); }

    /// Makes the list hold just the parameters, with the arguments' texts. A missing argument is empty, a
    /// surplus one is ignored. Returns what went wrong, if anything.
    [[nodiscard]] std::optional<std::string> bind(std::span<const Value> arguments,
                                                  tvarlist& variables) const;
    /// The same for integers, as an expression that counts has them.
    [[nodiscard]] std::optional<std::string> bind(std::span<const std::int32_t> arguments,
                                                  tvarlist& variables) const;

private:
    template <class Argument>
    std::optional<std::string> bindAll(std::span<const Argument> arguments, tvarlist& variables) const;

    struct targ {
        Symbol name;
        ValueType type;
    };

    std::vector<targ> parameters_;
};

} // namespace orvel
