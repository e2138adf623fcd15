/*
 * Turns a colour into the text that the settings file stores, and back. Both ways search the same
 * table first, so the sixteen listed colours go by name and the others as a number, and what one
 * function writes the other reads as the same colour.
 */
#include "frontend/files/colours.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace orvel {
namespace {

struct NamedColour {
    std::string_view name;
    Colour colour;
};

constexpr std::array<NamedColour, 16> namedColours{{
    {"clblack", black},
    {"clmaroon", {128, 0, 0}},
    {"clgreen", {0, 128, 0}},
    {"clolive", {128, 128, 0}},
    {"clnavy", navy},
    {"clpurple", {128, 0, 128}},
    {"clteal", {0, 128, 128}},
    {"clgray", {128, 128, 128}},
    {"clsilver", silver},
    {"clred", {255, 0, 0}},
    {"cllime", {0, 255, 0}},
    {"clyellow", {255, 255, 0}},
    {"clblue", {0, 0, 255}},
    {"clfuchsia", {255, 0, 255}},
    {"claqua", {0, 255, 255}},
    {"clwhite", {255, 255, 255}},
}};

} // namespace

std::string colourName(Colour colour) {
    const auto* named = std::ranges::find(namedColours, colour, &NamedColour::colour);
    if (named != namedColours.end())
        return std::string(named->name);
    // Ten chars: the nine visible ones and the terminating null.
    std::array<char, sizeof "$00bbggrr"> number{};
    std::snprintf(number.data(), number.size(), "$00%02x%02x%02x", colour.blue, colour.green, colour.red);
    return number.data();
}

std::optional<Colour> parseColour(std::string_view name) {
    const auto* named = std::ranges::find(namedColours, name, &NamedColour::name);
    if (named != namedColours.end())
        return named->colour;
    if (!name.starts_with('$'))
        return std::nullopt;

    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(name.begin() + 1, name.end(), number, 16);
    // Refuses a lone "$", trailing characters and numbers beyond 32 bits.
    if (error != std::errc() || end != name.end())
        return std::nullopt;
    // Red is the lowest byte: "$000080ff" gives red 255, green 128, blue 0. The top byte is
    // ignored.
    const auto byte = [number](int place) { return static_cast<std::uint8_t>(number >> (8 * place)); };
    return Colour{byte(0), byte(1), byte(2)};
}

} // namespace orvel
