// Turns the bytes of a game file into a world. docs/krb-format.md describes the format.
#pragma once

#include "dosmachine/loader/reader.hpp"
#include "dosmachine/world/world.hpp"

#include <array>
#include <memory>
#include <string_view>

namespace kvz {

constexpr std::string_view gameFileMagic = "k.r.b.";

/// The registers that the display block of the file sets, in its order.
inline constexpr std::array displayRegisters{
    Register::StatusLines, Register::ScoreNotice, Register::DescriptionMode, Register::DisplayBits,
    Register::TabWidth,    Register::StatusLeft,  Register::StatusCentre,    Register::StatusRight,
    Register::PromptBits,  Register::TitleStyle,
};

/// Throws `LoadError`.
std::unique_ptr<World> LoadGameFile(std::string_view bytes);

} // namespace kvz
