// Reads numbers from the player's words, in digits or spelt out.
#pragma once

#include "dosmachine/world/world.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kvz {

constexpr int maxCount = 20;

enum class NumberKind : Byte { None = 0, Count = 1, Other = 2 };

struct SmallNumber {
    NumberKind kind = NumberKind::None;
    std::int32_t value = 0;
};

struct TypedNumber {
    bool found = false;
    std::int32_t value = 0;
    std::string text; ///< as typed, ready for the formatter
};

/// The value of a text that is a decimal integer as a whole.
std::optional<std::int32_t> decimalValue(std::string_view text);

/// The value of a number word from `first` to `last`.
std::optional<std::int32_t> cardinalValue(std::string_view word, int first, int last);

/// Tells whether the current word is a count from 1 to 20 or begins some other number.
SmallNumber ParseSmallNumber(const CommandWords& words);

/// Reads a number digit by digit over one or more words, like a telephone number, and leaves
/// `CurrentWord` before the first word that is no part of it.
TypedNumber ParseNumber(World& world);

} // namespace kvz
