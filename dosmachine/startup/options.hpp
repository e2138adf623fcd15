// The command line.
#pragma once

#include "dosmachine/platform/counted_text.hpp"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kvz {

enum class ColourScheme { OfTheGame, Blue, Black, Monochrome };

struct Options {
    bool DeterministicFlag = false;
    ColourScheme colours = ColourScheme::OfTheGame;
    bool TranscriptConvert = true;
    Byte LeftMargin = 0;
    Byte RightMargin = 0;
    std::string GameFileName; ///< with its extension
};

/// `what` is the report for the player, in UTF-8.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How to call the program, in UTF-8.
std::string usage();

/// Takes the arguments behind the program's name. Throws `UsageError`.
Options ParseCommandLine(const std::vector<std::string_view>& arguments);

} // namespace kvz
