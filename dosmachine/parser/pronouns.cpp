#include "dosmachine/parser/pronouns.hpp"

#include "dosmachine/text/inflection.hpp"

namespace kvz {

void RecentObjects::RememberObject(ObjectId object, Gender gender) {
    // The player, a quote and a number have no gender, and would pass for a plural "sie".
    if (object >= firstSpecialObject)
        return;
    std::erase_if(entries_, [&](const Entry& entry) { return entry.gender == gender; });
    entries_.push_back({object, gender});
}

ObjectId RecentObjects::ResolvePronoun(const World& world, std::string_view word, Case inCase) const {
    ObjectId latest = noObject;
    for (const Entry& entry : entries_) {
        if (word == personalPronoun(world.objects[entry.object].gender, inCase))
            latest = entry.object;
    }
    return latest;
}

} // namespace kvz
