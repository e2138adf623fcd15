// Colours as the settings file writes them: by one of sixteen names, or as "$00bbggrr".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvel {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Colour&) const = default;
};

constexpr Colour black{0, 0, 0};
constexpr Colour silver{192, 192, 192};
constexpr Colour navy{0, 0, 128};

std::string colourName(Colour colour);
/// Expects lower case.
std::optional<Colour> parseColour(std::string_view name);

} // namespace orvel
