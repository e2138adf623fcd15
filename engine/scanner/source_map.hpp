// Tells from which line of which source file a line of the joined program text came.
#pragma once

#include "engine/global.hpp"
#include "engine/host.hpp"

#include <optional>
#include <vector>

namespace orvel {

class tfilelist {
public:
    /// From this program line on, the lines are those of the file from the given place on. Stretches are
    /// added in program order, the first one at line 1.
    void beginStretch(ProgramLine line, SourcePlace place) { stretches_.push_back({line, std::move(place)}); }

    SourcePlace mapSourceLine(ProgramLine line) const;
    /// The same for an error report, which may have no line.
    std::optional<SourcePlace> placeToReport(ProgramLine line) const {
        return line > noLine ? std::optional(mapSourceLine(line)) : std::nullopt;
    }

private:
    struct Stretch {
        ProgramLine start;
        SourcePlace place;
    };

    std::vector<Stretch> stretches_;
};

} // namespace orvel
