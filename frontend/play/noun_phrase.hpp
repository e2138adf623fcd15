// What a placeholder such as "<Den lampe>" or "<!ein lampe ist sind>" says about an object.
#pragma once

#include "engine/story.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace orvel {

/// The article word comes with its blank. Of `verbForms`, the first word follows a singular name and the
/// others a plural one. Returns nothing for an object without a name.
std::optional<std::string> nounPhrase(const ObjectView& object, std::string_view articleWord,
                                      std::string_view verbForms);

} // namespace orvel
