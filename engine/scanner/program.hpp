// A loaded story file: the program tree and what else the file says.
#pragma once

#include "engine/files.hpp"
#include "engine/parsetree/tree.hpp"
#include "engine/scanner/source_map.hpp"

#include <string>

namespace orvel {

struct Program {
    Path file;
    ProgramTree tree;
    tfilelist includeList;
    /// The date on which it was compiled, as yymmdd.
    std::string FSerial = "000000";
    std::string FRestoreCommand;
};

} // namespace orvel
