// From a game file's name to a world that is ready to be played. Failures are thrown as `LoadError`.
#pragma once

#include "dosmachine/startup/options.hpp"
#include "dosmachine/world/world.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace kvz {

/// The bytes of the game file. A name that does not exist as written may differ in letter case.
std::string readGameFile(const std::string& name);

/// Loads a game, and gives it the machine's start values and the look that the options ask for.
std::unique_ptr<World> InitAndLoad(std::string_view gameFile, const Options& options);

} // namespace kvz
