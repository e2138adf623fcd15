/*
 * Takes a game from a name on disk to a world set up for play, in two separate steps.
 * `readGameFile` finds the file, weighs its size against free memory and reads it. `InitAndLoad`
 * builds the world and then lays the start registers, the command state and the player's options
 * over it, so these steps have to follow the load.
 */
#include "dosmachine/startup/start_up.hpp"

#include "dosmachine/loader/game_file.hpp"
#include "dosmachine/platform/code_page.hpp"
#include "dosmachine/platform/files.hpp"
#include "dosmachine/platform/letter_case.hpp"
#include "dosmachine/platform/memory.hpp"

#include <array>
#include <filesystem>
#include <system_error>
#include <utility>

namespace kvz {

namespace {

/// These replace whatever the game file says.
constexpr auto startRegisters = std::to_array<std::pair<Register, Byte>>({
    {Register::ItemsCarried, 0},
    {Register::WeightCapacity, 80},
    {Register::SizeCapacity, 50},
    {Register::MaxItems, 8},
    {Register::OutputOff, 0},
    {Register::Abort, 0},
    {Register::Failure, 0},
    {Register::Hours, 20},
    {Register::Minutes, 15},
});

// The name is raised to capitals while it is in the DOS code page, where the loop can treat each
// byte as one letter, and is turned back into UTF-8 afterwards.
LoadError notFound(const std::string& name) {
    std::string shown;
    // Letter by letter, since a path may be longer than a line.
    for (const char letter : toDos(name))
        shown += UpperCaseGerman({&letter, 1});
    return LoadError("Datei nicht gefunden: " + toUtf8(shown));
}

void CheckGameFile(const std::filesystem::path& path, const std::string& name) {
    std::error_code error;
    // This overload reports a failure through `error` instead of throwing, so a file whose size
    // cannot be read ends in the same `LoadError` as one that cannot be opened.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        throw notFound(name);
    // Asks for the file's size plus a tenth, rounded down: a file of 200000 bytes needs 220000
    // bytes free, and exactly that much is enough.
    if (freeMemory() < size + size / 10)
        throw LoadError(outOfMemoryReport);
}

void ApplyColourOption(Display& display, ColourScheme scheme) {
    const auto use = [&](Byte normal, Byte highlight, Byte status, Byte window) {
        display.NormalColour = normal;
        display.HighlightColour = highlight;
        display.StatusColour = status;
        display.WindowColour = window;
    };
    constexpr Byte background = 0xF0;
    switch (scheme) {
    case ColourScheme::Blue: return use(0x17, 0x1F, 0x0F, 0x70);
    case ColourScheme::Black: return use(0x07, 0x0F, 0x17, 0x70);
    case ColourScheme::Monochrome: return use(0x70, 0x7F, 0x0F, 0x07);
    case ColourScheme::OfTheGame:
        // Keeps the game's own colours but puts the highlight on the normal background: the high
        // four bits come from the normal colour, the low four from the highlight. Normal 0x17 and
        // highlight 0x4E give 0x1E.
        display.HighlightColour =
            (display.NormalColour & background) | (display.HighlightColour & ~background);
    }
}

} // namespace

std::string readGameFile(const std::string& name) {
    const std::filesystem::path path = findIgnoringCase(name);
    CheckGameFile(path, name);
    std::optional<std::string> bytes = readFile(path);
    // Reading can still fail after the size was found.
    if (!bytes)
        throw notFound(name);
    return std::move(*bytes);
}

std::unique_ptr<World> InitAndLoad(std::string_view gameFile, const Options& options) {
    std::unique_ptr<World> world = LoadGameFile(gameFile);
    for (const auto& [number, value] : startRegisters)
        world->set(number, value);
    // Until the first command is parsed, verbs answer as they do for one object of several.
    world->command.multiObjects = {noObject};

    Display& display = world->display;
    ApplyColourOption(display, options.colours);
    display.LeftMargin = options.LeftMargin;
    display.RightMargin = options.RightMargin;
    display.TranscriptConvert = options.TranscriptConvert;
    return world;
}

} // namespace kvz
