// Changes to a text whose codes have yet to pass through the formatter.
#pragma once

#include <string>
#include <string_view>

namespace kvz {

/// Makes the formatter print a text as it is. For whatever the player typed.
std::string escapeTextCodes(std::string_view text);

/// Capitalises the first letter, or that of a leading code, which then prints a capital.
std::string capitalizeCodeText(std::string_view text);

/// The result is cut to the capacity of a line.
std::string ReplaceAll(std::string_view text, char placeholder, std::string_view replacement);

} // namespace kvz
