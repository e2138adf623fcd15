/*
 * Assigns to a node's variable and turns a failure into a German message for the host, without
 * throwing an exception of its own.
 */
#include "engine/runtime.hpp"

#include "engine/strlib/charset.hpp"

namespace orvel {

void Runtime::reportInvalidIndex(ProgramLine line) {
    ReportError(line, "ungültiger Index"_de);
}

void Runtime::assign(tnode& node, Symbol variable, std::int32_t index, const Value& value, ProgramLine line) {
    if (node.variables.assign(variable, index, value))
        return;
    // A variable that exists can only have been refused for its index; otherwise the message names
    // the variable.
    if (node.variables.exists(variable))
        reportInvalidIndex(line);
    else
        reportFailedAssignment(line, variable.text());
}

void Runtime::reportFailedAssignment(ProgramLine line, std::string_view target) {
    ReportError(line, "Fehler bei Zuweisung an " + std::string(target));
}

} // namespace orvel
