// The objects to which "er", "sie" and "es" refer: the latest one of each gender.
#pragma once

#include "dosmachine/world/world.hpp"

#include <string_view>
#include <vector>

namespace kvz {

class RecentObjects {
public:
    /// `gender` is that of the word by which the object was named.
    void RememberObject(ObjectId object, Gender gender);

    /// The latest object whose own gender has this pronoun in this case.
    ObjectId ResolvePronoun(const World& world, std::string_view word, Case inCase) const;

private:
    struct Entry {
        ObjectId object;
        Gender gender;
    };

    std::vector<Entry> entries_; ///< the newest last
};

} // namespace kvz
