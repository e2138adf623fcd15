// Story text on its way out of the program: to a text file, to the printer, or to a proof-reader.
#pragma once

#include "engine/files.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace orvel {

/// The UTF-8 file for the console's screen lines, from the first that is not empty.
std::string exportedText(const std::vector<std::string>& screenLines);

/// Trims the text and breaks its lines to 64 columns: at a blank, or else right there.
std::string wrapForPrinting(std::string_view text);

/// All that stands between double quotes in a story's source, each text followed by CR LF.
std::string extractTexts(std::string_view source);
/// "t_haus.txt" for "Haus.orvel".
Path extractedTextName(const Path& source);

} // namespace orvel
