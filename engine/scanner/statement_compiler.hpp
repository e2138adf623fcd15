// Builds the program tree from the cleaned program text. What describes the world outside functions is
// carried out at once; the statements inside functions are kept for the interpreter.
#pragma once

#include "engine/scanner/program.hpp"

#include <string_view>

namespace orvel {

/// Throws LoadError.
void parseProgram(std::string_view text, Program& program);

} // namespace orvel
