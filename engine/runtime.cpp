#include "engine/runtime.hpp"

#include "engine/strlib/charset.hpp"

namespace orvel {

void Runtime::assign(tnode& node, Symbol variable, std::int32_t index, Value value, ProgramLine line) {
    if (node.variables.assign(variable, index, std::move(value)))
        return;
    if (node.variables.exists(variable))
        ReportError(line, "ungültiger Index"_de);
    else
        ReportError(line, "Fehler bei Zuweisung an " + variable.text());
}

} // namespace orvel
