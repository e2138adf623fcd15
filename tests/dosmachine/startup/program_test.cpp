// The real program, as a script would call it.
#include "tests/support/kvz/german_base.hpp"
#include "tests/support/scratch_folder.hpp"

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <cstdlib>

namespace kvz {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// Printed first in the usage and in each start error, so expected outputs are built from it.
const std::string banner = "K.V.Z. - Kavazett\n\n";
const std::string optionList = "Mögliche Optionen:\n"
                               "        -b    blauer Bildschirm\n"
                               "        -s    schwarzer Bildschirm\n"
                               "        -m    monochrome Darstellung\n"
                               "              (Farben in der Spieldatei werden ignoriert)\n"
                               "        -d    deterministisches Spiel\n"
                               "              (vorhersagbare Zufallszahlen)\n"
                               "        -l#   linker Rand\n"
                               "        -r#   rechter Rand\n"
                               "        -c    Manuskript im MS-DOS-Zeichensatz";

// Runs the built program through the shell in a scratch folder and keeps its exit code and
// standard output. The game is only built in memory here; a test writes it to the folder after its
// own changes.
class Program : public testing::Test {
protected:
    Program() {
        addGermanVerbs(game);
        game.room(startRoom, "Halle");
    }

    /// Returns the exit code.
    int run(const std::string& arguments, std::string_view input = {}) {
        folder.write("input", input);
        // The arguments are left unquoted so that one string can hold several of them. The screen
        // size is given in the environment because neither input nor output is a terminal.
        const std::string command = "cd '" + folder.path().string() +
                                    "' && TERM=xterm LINES=25 COLUMNS=80 '" + KVZ_PROGRAM + "' " + arguments +
                                    " <input >output";
        const int status = std::system(command.c_str());
        output = folder.read("output");
        // The result of system is a wait status, not an exit code. If the shell did not end
        // normally, -1 matches none of the expected codes.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    ScratchFolder folder;
    GameBuilder game;
    std::string output;
};

TEST_F(Program, ShowsItsUsage) {
    EXPECT_EQ(run(""), 0);
    EXPECT_EQ(output, banner + "Syntax: kvz[-Optionen] Spieldatei[.krb] \n\n" + optionList + "\n");
}

TEST_F(Program, ReportsWhyItCannotStart) {
    constexpr std::uintmax_t terabyte = 1ULL << 40;
    // The first 100 bytes of a real game are found and read, but cannot be a complete file.
    folder.write("kurz.krb", game.bytes().substr(0, 100));
    // Creates a folder with the name of a game file, which must be reported like a file that does
    // not exist.
    folder.write("ordner.krb/datei", "");
    std::filesystem::resize_file(folder.write("riesig.krb", ""), 4 * terabyte); // all of it a hole

    // Options are case-sensitive, so d is accepted and B is refused. An ä is named as one
    // character although it takes two bytes. Margins of 31 and 30 together exceed the limit. A
    // name that is not found is reported in capitals with its extension.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"-dB spiel", "Unbekannte Option: -B\n\n" + optionList},
        {"-ä spiel", "Unbekannte Option: -ä\n\n" + optionList},
        {"-d", "Angabe der Spieldatei erwartet."},
        {"-l31r30 spiel", "Der Rand ist zu breit."},
        {"größe", "Datei nicht gefunden: GRÖSSE.KRB"},
        {"ordner", "Datei nicht gefunden: ORDNER.KRB"},
        {"riesig", "Nicht genügend freier Speicher vorhanden."},
        {"kurz", "FEHLER - KRB-Datei hat das falsche Format."},
    };
    for (const auto& [arguments, report] : cases) {
        EXPECT_EQ(run(arguments), 1) << arguments;
        EXPECT_EQ(output, banner + report + "\n");
    }
}

TEST_F(Program, FindsAGameInALongPathAndAnyCaseAndEndsWithSuccess) {
    // Combines a long path, a dot in a folder name and, below, a file whose case differs from the
    // argument.
    const std::string path = "./spiele.alt/" + std::string(90, 'x');
    game.verbBlocks[toByte(Verb::Wait)] = Code().op(Opcode::Exit);
    folder.write(path + "/TURM.KRB", game.bytes());
    // The game ends by a confirmed quit, by the exit opcode behind "warte", and by the end of the
    // input. Each counts as success.
    for (const std::string_view input : {"ende\nj\n", "warte\n", ""})
        EXPECT_EQ(run(path + "/turm", input), 0) << input;
    EXPECT_THAT(output, HasSubstr("Halle"));
}

TEST_F(Program, LeavesTheLastScreenOfAFatalEndToBeRead) {
    // Waiting performs waiting again, so the command recurses until the game's stack is full.
    game.verbBlocks[toByte(Verb::Wait)] = Code().perform(Verb::Wait);
    folder.write("spiel.krb", game.bytes());
    // Saves first, so that the same run also supplies the file that is altered below.
    EXPECT_EQ(run("spiel", "speichern\na\nwarte\n"), 1);
    EXPECT_THAT(output, EndsWith("> warte\n\n[Fatal: Ueberlauf des Stapelspeichers]\n"));

    std::string saved = folder.read("A.SAV");
    // Changing a single byte must be enough for loading to refuse the file and end the program.
    ++saved.back();
    folder.write("A.SAV", saved);
    EXPECT_EQ(run("spiel", "laden\na\n"), 1);
    EXPECT_THAT(output, EndsWith("Fehler beim Lesen. Datei vermutlich manipuliert. Programm abgebrochen.\n"));
}

TEST_F(Program, ReportsAnOverflowInTheStatusLineToo) {
    game.set(Register::StatusLeft, 7);
    // The text in slot 1 refers to slot 1 itself, so it nests until the stack overflows. No
    // command is entered, so the overflow comes from drawing the status line.
    game.messageSlots[1] = "/s01";
    folder.write("spiel.krb", game.bytes());
    EXPECT_EQ(run("spiel"), 1);
    EXPECT_THAT(output, EndsWith("[Fatal: Ueberlauf des Stapelspeichers]\n"));
}

} // namespace
} // namespace kvz
