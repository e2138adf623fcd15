/*
 * Turns the program's arguments into Options, or throws a UsageError with the text for the player.
 * ParseCommandLine takes them in order: one that starts with a dash is read letter by letter, and
 * the first other one names the game file and ends the reading. takeMargin shortens the same view
 * that readLetters walks through, so digits are not read again as letters.
 */
#include "dosmachine/startup/options.hpp"

#include "dosmachine/platform/code_page.hpp"
#include "dosmachine/platform/letter_case.hpp"

#include <algorithm>
#include <filesystem>

namespace kvz {

namespace {

constexpr int maxMargins = 60;

constexpr const char* optionList = "Mögliche Optionen:\n"
                                   "        -b    blauer Bildschirm\n"
                                   "        -s    schwarzer Bildschirm\n"
                                   "        -m    monochrome Darstellung\n"
                                   "              (Farben in der Spieldatei werden ignoriert)\n"
                                   "        -d    deterministisches Spiel\n"
                                   "              (vorhersagbare Zufallszahlen)\n"
                                   "        -l#   linker Rand\n"
                                   "        -r#   rechter Rand\n"
                                   "        -c    Manuskript im MS-DOS-Zeichensatz";

std::string ShowOptions(const std::string& heading) {
    return heading + "\n\n" + optionList;
}

/// Takes the digits at the start of the text. A margin is at least 1.
Byte takeMargin(std::string_view& text) {
    // Digits may be left out: "12c" gives 12 and leaves "c", while no digits, or a 0, give 1.
    Byte columns = 0;
    for (; !text.empty() && isDigit(text.front()); text.remove_prefix(1))
        columns = static_cast<Byte>(columns * 10 + text.front() - '0');
    return std::max<Byte>(columns, 1);
}

void readLetters(std::string_view letters, Options& options) {
    while (!letters.empty()) {
        // Letters can be joined: "-bl5d" means blue, a left margin of 5 and a deterministic game.
        // Repeated margins add up, so "-l3l4" makes 7, while of several colours the last one wins.
        const char letter = takeDosCharacter(letters);
        switch (letter) {
        case 'd': options.DeterministicFlag = true; break;
        case 'b': options.colours = ColourScheme::Blue; break;
        case 's': options.colours = ColourScheme::Black; break;
        case 'm': options.colours = ColourScheme::Monochrome; break;
        case 'l': options.LeftMargin += takeMargin(letters); break;
        case 'r': options.RightMargin += takeMargin(letters); break;
        case 'c': options.TranscriptConvert = false; break;
        default: throw UsageError(ShowOptions("Unbekannte Option: -" + toUtf8({&letter, 1})));
        }
    }
}

std::string withExtension(std::string_view name) {
    // Only the last part of the path is searched for a dot: "a.b/story" becomes "a.b/story.krb",
    // and "story.dat" stays as it is.
    const bool hasExtension = contains(std::filesystem::path(name).filename().string(), '.');
    return std::string(name) + (hasExtension ? "" : ".krb");
}

} // namespace

std::string usage() {
    return ShowOptions("Syntax: kvz[-Optionen] Spieldatei[.krb] ");
}

Options ParseCommandLine(const std::vector<std::string_view>& arguments) {
    Options options;
    for (const std::string_view argument : arguments) {
        if (argument.starts_with('-')) {
            readLetters(argument.substr(1, nameCapacity - 1), options);
            continue;
        }
        // Both margins together may be 60 but not 61. The check waits for the file name because
        // more options can add to them until then; arguments behind the name are not read.
        if (options.LeftMargin + options.RightMargin > maxMargins)
            throw UsageError("Der Rand ist zu breit.");
        options.GameFileName = withExtension(argument);
        return options;
    }
    throw UsageError("Angabe der Spieldatei erwartet.");
}

} // namespace kvz
