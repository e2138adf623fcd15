// What the program remembers between runs, and "orvel.ini", the file that holds it. Texts are UTF-8.
#pragma once

#include "engine/files.hpp"
#include "frontend/files/colours.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace orvel {

struct Range {
    int lowest;
    int highest;

    constexpr int clamp(int number) const { return std::clamp(number, lowest, highest); }
};

constexpr Range fontSizeRange{9, 14};
constexpr Range columnRange{30, 200};
constexpr Range rowRange{15, 99};

struct DisplaySettings {
    /// The places in `FColors`. Each background follows its text colour.
    enum ColourRole { StatusText, StatusBackground, ConsoleText, ConsoleBackground, ColourRoles };

    std::array<Colour, ColourRoles> FColors{black, silver, silver, navy};
    std::string FFontName = "zintel";
    int FFontSize = 12;
    int FColMax = 70;
    int FRowMax = 28;
    bool FMaximize = false;

    bool operator==(const DisplaySettings&) const = default;
};

/// The texts of F2 to F10.
using FunctionKeys = std::array<std::string, 9>;

struct Settings {
    FunctionKeys FKeys;
    std::array<Path, 3> FRecent;
    std::size_t FNextRecent = 0; ///< the slot of `FRecent` to fill next, going round
    Path FAutoload;
    DisplaySettings display;

    /// False when the list stays as it is: the story is on it, or the file could not hold its name.
    bool addRecent(const Path& story);

    /// Creates a missing file first. False when something cannot be read; what follows it keeps its value.
    [[nodiscard]] bool readOptions(const Path& folder);
    [[nodiscard]] bool saveOptions(const Path& folder) const;
};

/// Writes the file that a first start finds. Callers may pass over a failure: reading the file then fails.
bool WriteDefaultIni(const Path& folder);

} // namespace orvel
