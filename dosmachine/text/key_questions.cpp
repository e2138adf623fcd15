/*
 * Waits for one key out of a given set, shows the answer in the text and returns it. Both
 * questions share the waiting loop, which passes over keys outside the set, and both let Esc leave
 * at once. The place found in the set travels back as a number from 1, so 0 stays free for Esc.
 */
#include "dosmachine/text/key_questions.hpp"

#include "dosmachine/platform/letter_case.hpp"
#include "dosmachine/text/code_text.hpp"

namespace kvz {
namespace {

/// The place of the key among the capitals, counted from 1; 0 for Esc.
int waitForLetter(Screen& screen, std::string_view capitals) {
    screen.output.FlushPartialLine();
    screen.window.startPage();
    for (;;) {
        const Key key = screen.cells.readKey();
        if (key == Key::Escape)
            return 0;
        const char letter = upperLetter(characterOf(key));
        // With the capitals "JN", J is found at index 0 and gives 1, N gives 2; after any other
        // key the loop reads on.
        if (letter != '\0' && contains(capitals, letter))
            return static_cast<int>(capitals.find(letter)) + 1;
    }
}

void showAnswer(const World& world, Screen& screen, Formatter& formatter, std::string_view answer) {
    // The answer is escaped because it is printed together with real codes: a slash among the
    // letters would otherwise start one.
    formatter.PrintText("/f" + escapeTextCodes(answer) + "/n/#");
    screen.cells.setColour(world.display.NormalColour);
}

} // namespace

bool AskYesNo(const World& world, Screen& screen, Formatter& formatter) {
    const bool yes = waitForLetter(screen, "JN") == 1;
    showAnswer(world, screen, formatter, yes ? "JA." : "NEIN.");
    return yes;
}

int AskKeyChoice(const World& world, Screen& screen, Formatter& formatter, std::string_view letters) {
    // Letters beyond `wordCapacity` are dropped and cannot be chosen.
    const std::string capitals = UpperCaseGerman(letters.substr(0, wordCapacity));
    const int choice = waitForLetter(screen, capitals);
    // The test for 0 must come first, since `choice - 1` would then be a position past the end and
    // `substr` would throw.
    showAnswer(world, screen, formatter, choice == 0 ? "-" : capitals.substr(choice - 1, 1));
    return choice;
}

} // namespace kvz
