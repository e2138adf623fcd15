#include "engine/scanner/source_map.hpp"

#include <algorithm>

namespace orvel {

SourcePlace tfilelist::mapSourceLine(ProgramLine line) const {
    const auto next = std::ranges::upper_bound(stretches_, line, {}, &Stretch::start);
    // A line before the first stretch has no source and gives an empty place.
    if (next == stretches_.begin())
        return {};
    const Stretch& stretch = *std::prev(next);
    return {stretch.place.file, stretch.place.line + (line - stretch.start)};
}

} // namespace orvel
