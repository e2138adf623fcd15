/*
 * Advances the time of day by one turn and counts the days, wrapping at midnight.
 */
#include "engine/time.hpp"

#include "engine/global.hpp"

namespace orvel {

void tclock::setTime(std::int32_t minute, std::int32_t rate) {
    minute_ = minute;
    rate_ = rate;
}

void tclock::tick() {
    constexpr std::int64_t minutesPerDay = 1440;

    std::int64_t next = minute_;
    if (rate_ >= 0) {
        next += rate_;
    } else if (std::int64_t{turnsTowardsMinute_} + 1 >= -std::int64_t{rate_}) {
        // At a rate of -3 the counter goes to 1 and 2, and the third turn brings the minute.
        turnsTowardsMinute_ = 0;
        ++next;
    } else {
        ++turnsTowardsMinute_;
    }

    // The remainder of a negative number is negative, hence the second step: -1 becomes 1439. From
    // 1430, a rate of 20 leads to 10, and the smaller minute shows that a day has passed.
    next = (next % minutesPerDay + minutesPerDay) % minutesPerDay;
    if (next < minute_)
        days_ = wrapped(std::int64_t{days_} + 1);
    minute_ = wrapped(next);
}

void tclock::save(ByteWriter& file) const {
    for (const std::int32_t field : {minute_, rate_, turnsTowardsMinute_, days_})
        file.writeInt(field);
}

void tclock::read(ByteReader& file) {
    for (std::int32_t* field : {&minute_, &rate_, &turnsTowardsMinute_, &days_})
        *field = file.readInt();
}

} // namespace orvel
