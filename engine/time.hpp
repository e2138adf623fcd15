// The story's time of day.
#pragma once

#include "engine/strlib/scrambling.hpp"

#include <cstdint>

namespace orvel {

class tclock {
public:
    /// A rate of 0 or more is minutes per turn; a negative one is turns per minute.
    void setTime(std::int32_t minute, std::int32_t rate);
    /// Lets one turn pass.
    void tick();

    /// The minute of the day.
    std::int32_t minutes() const { return minute_; }
    std::int32_t days() const { return days_; }

    void save(ByteWriter& file) const;
    void read(ByteReader& file);

private:
    std::int32_t minute_ = 0;
    std::int32_t rate_ = 0;
    std::int32_t turnsTowardsMinute_ = 0;
    std::int32_t days_ = 0;
};

} // namespace orvel
