/*
 * Moves the program's options between the settings file and the Settings object. readOptions
 * creates a missing file from the defaults, then lets small helpers overwrite the fields from its
 * lines. For colours, numbers and the switch the present value is the fallback, so an absent key
 * changes nothing. saveOptions builds the file anew from the fields, so lines with other keys do
 * not outlast a save.
 */
#include "frontend/files/settings.hpp"

#include "engine/strlib/text.hpp"
#include "engine/tokenizer.hpp"
#include "frontend/files/configfile.hpp"

#include <charconv>
#include <functional>

namespace orvel {
namespace {

constexpr auto iniName = "orvel.ini";

constexpr std::string_view defaultIni = "fkeys=,,,,,,,,\r\n"
                                        "Lastfiles=,,,\r\n"
                                        "Colors=clblack,clsilver,clsilver,clnavy\r\n"
                                        "Autoload=\r\n"
                                        "FontName=zintel\r\n"
                                        "FontSize=12\r\n"
                                        "ColMax=70\r\n"
                                        "RowMax=28\r\n"
                                        "Maximize=0\r\n";

template <typename Items, typename ToText = std::identity>
std::string commaList(const Items& items, ToText toText = {}) {
    std::string list;
    for (const auto& item : items)
        list += std::string(toText(item)) + ',';
    // Drops the comma behind the last item, so there must be at least one item.
    list.pop_back();
    return list;
}

// getValue leaves its argument alone when the key is absent, so the fallback comes back unchanged.
std::string valueOf(const tconfig& config, std::string_view key, std::string fallback) {
    config.getValue(key, fallback);
    return fallback;
}

void readKeys(const tconfig& config, FunctionKeys& keys) {
    const std::string list = valueOf(config, "fkeys", "");
    std::string_view rest = list;
    for (std::string& key : keys) {
        key = before(rest, ',');
        // A short list ends here, and the remaining keys keep their values: "a,b" sets two.
        if (!contains(rest, ','))
            break;
        rest = behind(rest, ',');
    }
}

void readRecent(const tconfig& config, Settings& settings) {
    ttokenizer files(valueOf(config, "Lastfiles", ""), ",");
    // The next story goes behind those read; addRecent wraps the number if the list was full.
    settings.FNextRecent = files.tokenCount();
    for (Path& file : settings.FRecent)
        file = files.nextToken();
}

bool readColours(const tconfig& config, DisplaySettings& display) {
    ttokenizer names(valueOf(config, "Colors", commaList(display.FColors, colourName)), ",");
    for (Colour& colour : display.FColors) {
        const std::optional<Colour> parsed = parseColour(trim(names.nextToken()));
        // Colours ahead of a bad name have been taken over by now.
        if (!parsed)
            return false;
        colour = *parsed;
    }
    return true;
}

bool readNumber(const tconfig& config, std::string_view key, Range range, int& number) {
    const std::string value = valueOf(config, key, std::to_string(number));
    const std::string_view digits = trim(value);
    int parsed = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), parsed);
    // "12pt" is refused as a whole, and number keeps its value.
    if (error != std::errc() || end != digits.end())
        return false;
    number = range.clamp(parsed);
    return true;
}

bool readSwitch(const tconfig& config, std::string_view key, bool& on) {
    // Only 1 is on, so a larger number must not be clamped to it.
    int number = on ? 1 : 0;
    const bool read = readNumber(config, key, {0, 2}, number);
    // After a failed read number still stands for the old state, so on does not change.
    on = number == 1;
    return read;
}

} // namespace

bool Settings::addRecent(const Path& story) {
    // A comma or line break in the path would split the entry when the list is read back. A known
    // story keeps its place.
    if (story.native().find_first_of(",\r\n") != std::string::npos || std::ranges::count(FRecent, story) > 0)
        return false;
    // Wraps round: with four slots, 4 becomes 0 and the first entry is overwritten.
    FNextRecent %= FRecent.size();
    FRecent[FNextRecent++] = story;
    return true;
}

bool Settings::readOptions(const Path& folder) {
    std::error_code error;
    if (!std::filesystem::exists(folder / iniName, error))
        WriteDefaultIni(folder);
    const std::optional<std::string> bytes = readFile(folder / iniName);
    if (!bytes)
        return false;

    const tconfig config(*bytes);
    readKeys(config, FKeys);
    readRecent(config, *this);
    if (!readColours(config, display))
        return false;
    FAutoload = valueOf(config, "Autoload", FAutoload);
    config.getValue("FontName", display.FFontName);
    // Stops at the first bad value, with the ones before it already taken over.
    return readNumber(config, "FontSize", fontSizeRange, display.FFontSize) &&
           readNumber(config, "ColMax", columnRange, display.FColMax) &&
           readNumber(config, "RowMax", rowRange, display.FRowMax) &&
           readSwitch(config, "Maximize", display.FMaximize);
}

bool Settings::saveOptions(const Path& folder) const {
    tconfig config;
    config.addValue("fkeys", commaList(FKeys));
    config.addValue("Lastfiles", commaList(FRecent));
    config.addValue("Colors", commaList(display.FColors, colourName));
    config.addValue("Autoload", FAutoload.native());
    config.addValue("FontName", display.FFontName);
    config.addValue("FontSize", std::to_string(display.FFontSize));
    config.addValue("ColMax", std::to_string(display.FColMax));
    config.addValue("RowMax", std::to_string(display.FRowMax));
    config.addValue("Maximize", display.FMaximize ? "1" : "0");
    return replaceFile(folder / iniName, config.bytes());
}

bool WriteDefaultIni(const Path& folder) {
    return replaceFile(folder / iniName, defaultIni);
}

} // namespace orvel
