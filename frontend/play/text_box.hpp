// The lines of the box that a story shows over the console.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvel {

/// One line for each piece between "^", with a blank on both sides. The box shows them under an empty line.
std::vector<std::string> textBoxLines(std::string_view text);

} // namespace orvel
