// Tells what objects hold and hide. What one command has listed once, it does not list again.
#pragma once

#include "dosmachine/actions/context.hpp"

namespace kvz {

/// Of the movable objects placed like this, those that appear in lists: no persons, nothing unlisted.
ByteSet listableAt(const World& world, Byte holder, Relation relation);

enum class WhenEmpty { SayNothing, SayNichts };

/// Lists what stands in this relation to the holder, in its own words or the machine's.
/// Returns whether there was anything.
bool ListContents(ActionContext& context, ObjectId holder, Relation relation, WhenEmpty whenEmpty);

/// Brings out and reports what is under or behind object 1. Returns whether there was anything.
bool RevealHidden(ActionContext& context, Relation relation);

/// Lists all that can be seen of what the object holds, however deep. Returns whether there was anything.
bool DescribeContents(ActionContext& context, ObjectId object);

} // namespace kvz
