// A command put back into words, as text codes: "die Tür mit dem Schlüssel aufschließen".
#pragma once

#include "dosmachine/world/world.hpp"

#include <string>

namespace kvz {

/// An object as this kind of argument of the current verb record: "mit dem Schlüssel".
std::string ObjectPhrase(const World& world, ObjectId object, Slot kind);

/// The current command in the infinitive. Unless it is an order, its verb record becomes the current one.
std::string CommandPhrase(World& world);

} // namespace kvz
