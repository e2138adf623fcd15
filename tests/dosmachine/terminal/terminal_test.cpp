// The real program in a real terminal.
#include "tests/support/kvz/game_builder.hpp"
#include "tests/support/kvz/tmux_terminal.hpp"

#include <csignal>
#include <optional>

namespace kvz {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

/// An empty prompt in the last row that holds anything.
const std::string prompt = "\n>\n+$";

// Starts the program inside tmux, sends it keys and waits for patterns on the screen. Tests wait
// for a reply before they send keys that depend on it, because the program runs on its own. After
// the program has ended, the surrounding script reports whether the terminal was restored.
class RealTerminal : public testing::Test {
protected:
    // Defaults describe the sample game in a terminal of 80 by 25. A test names only what differs,
    // in the order of declaration.
    struct Launch {
        std::string game = KVZ_SAMPLE;
        std::string environment = "LC_ALL=C.UTF-8";
        std::string redirection{};
        int columns = 80;
        int rows = 25;
    };

    TmuxTerminal& start(const Launch& launch) {
        // The inner shell writes its process number and then becomes the program through exec, so
        // the number in the file is the program's own. The two paths are passed as $0 and $1,
        // which keeps them out of the quoted script.
        const std::string program = "sh -c 'echo $$ > pid; exec \"$0\" -d \"$1\"' " +
                                    TmuxTerminal::shellWord(KVZ_PROGRAM) + ' ' +
                                    TmuxTerminal::shellWord(launch.game);
        // Terminal modes are stored before and compared after. The report appears only if they are
        // equal, so a missing report also reveals modes that were not restored.
        const std::string script =
            "modes=$(stty -g)\n" + launch.environment + ' ' + program + launch.redirection +
            "\ncode=$?\n[ \"$modes\" = \"$(stty -g)\" ] && echo \"restored, code $code\"";
        return terminal_.emplace(folder, script, launch.columns, launch.rows);
    }

    std::string gameStartingWith(const Code& code) {
        GameBuilder game;
        game.room(startRoom, "Halle");
        game.hook(Hook::Start, code);
        return folder.write("probe.krb", game.bytes());
    }

    /// The shell's screen is back, and the terminal has its former modes.
    testing::AssertionResult endsWith(int code) const {
        return terminal_->shows("^K.V.Z. - Kavazett\n.*restored, code " + std::to_string(code));
    }

    // Needs a program that is already running, since the number is read from the file written at
    // launch.
    void sendSignal(int signal) const { kill(std::stoi(folder.read("pid")), signal); }

    ScratchFolder folder;

private:
    // Filled by start, and declared after the folder so that the terminal is closed before its
    // files are removed.
    std::optional<TmuxTerminal> terminal_;
};

TEST_F(RealTerminal, PlaysSavesLoadsAndWritesATranscript) {
    const TmuxTerminal& terminal = start({});
    ASSERT_TRUE(terminal.shows("^ Anleger .*MÖWENOOG.*" + prompt));
    EXPECT_THAT(terminal.screenWithColours(), ContainsRegex("\\[44m.*\\[33mAnleger")) << "yellow on blue";

    terminal.enter("manuskript");
    ASSERT_TRUE(terminal.shows("Manuskript erstellen.*\\[C:\\]"));
    terminal.enter("lauf");
    terminal.enter("n");
    // Home and Delete remove the x, and n makes "nimm Fußmate". End and Left stand before the
    // final e, where t completes "Fußmatte". The second Right has nowhere to go, and the last x is
    // erased again.
    terminal.type("ximm Fußmate");
    terminal.press("Home DC n End Left t Right Right x BSpace Enter");
    ASSERT_TRUE(terminal.shows("> nimm Fußmatte\n.*Schlüssel.*" + prompt));

    terminal.press("F2");
    terminal.enter("stand");
    ASSERT_TRUE(terminal.shows("erfolgreich abgespeichert.*" + prompt));
    // Walks away from the saved place, so that loading visibly brings the player back.
    terminal.enter("süden");
    ASSERT_TRUE(terminal.shows("^ Anleger .*> süden.*" + prompt));

    terminal.press("F3");
    ASSERT_TRUE(terminal.shows("Spielstand laden.* STAND "));
    terminal.press("Escape");
    ASSERT_TRUE(terminal.shows("Vorgang abgebrochen.*" + prompt));
    // Up twice reaches "süden" and Down returns to the load command, which the function key had
    // left in the history. In the dialog, Down marks the saved game.
    terminal.press("Up Up Down Enter Down Enter");
    ASSERT_TRUE(terminal.shows("^ Vor dem Leuchtturm .*erfolgreich geladen.*" + prompt));

    terminal.press("F10 j");
    ASSERT_TRUE(terminal.shows("JA\\..*Danke"));
    terminal.press("Enter");
    ASSERT_TRUE(endsWith(0));
    // The transcript stores ß as the single byte 0xDF, unlike the UTF-8 on the screen.
    EXPECT_THAT(folder.read("LAUF.SKR"), ContainsRegex("> nimm Fu\xDFmatte\r\n.*> ende\r\n.*Danke"));
}

TEST_F(RealTerminal, KeepsStatusAndInputInSightAtAnySizeAndInAnAsciiLocale) {
    const TmuxTerminal& terminal = start({.environment = "LC_ALL=C", .rows = 24});
    // Matches one status row, rows - 2 rows of any content and the input row, followed by empty
    // rows. For 24 rows that is 1 + 22 + 1.
    const auto screenOf = [](int rows, int rowsBelow) {
        return "^ Anleger [^\n]*\n([^\n]*\n){" + std::to_string(rows - 2) + "}> größe\n\n{" +
               std::to_string(rowsBelow) + "}$";
    };
    ASSERT_TRUE(terminal.shows("MÖWENOOG.*" + prompt));
    terminal.type("größe");
    EXPECT_TRUE(terminal.shows(screenOf(24, 0)));
    terminal.resize(40, 10);
    EXPECT_TRUE(terminal.shows(screenOf(10, 0)));
    // A larger terminal is not filled: 25 rows are used and 15 stay empty below.
    terminal.resize(120, 40);
    EXPECT_TRUE(terminal.shows(screenOf(25, 15)));
    // The clock ends in column 79, so the status line keeps its width in a terminal of 120
    // columns.
    EXPECT_TRUE(terminal.shows("^.{74}20:1.\n.*MÖWENOOG"));
}

TEST_F(RealTerminal, IsRestoredAfterSigtermWithTheTranscriptWhole) {
    const TmuxTerminal& terminal = start({});
    ASSERT_TRUE(terminal.shows(prompt));
    terminal.enter("manuskript");
    terminal.enter("lauf");
    // Opens the save dialog, so that the signal arrives while a pop-up is waiting for a key.
    terminal.press("F2");
    ASSERT_TRUE(terminal.shows("Spielstand abspeichern"));
    sendSignal(SIGTERM);
    EXPECT_TRUE(endsWith(0));
    EXPECT_THAT(folder.read("LAUF.SKR"), HasSubstr("> speichern\r\n"));
}

TEST_F(RealTerminal, IsRestoredAfterCtrlCInAnEndlessLoop) {
    // The loop has an empty body and reads no keys. Waiting for one beforehand lets the test send
    // Ctrl+C only after the loop has been released.
    const Code endless = Code().print("Los?").op(Opcode::WaitForKey).whileTrue(equal(1, 1), Code());
    const TmuxTerminal& terminal = start({.game = gameStartingWith(endless)});
    ASSERT_TRUE(terminal.shows("Los\\?"));
    terminal.press("Enter");
    terminal.press("C-c");
    EXPECT_TRUE(endsWith(0));
}

TEST_F(RealTerminal, IsRestoredAtTheEndOfInput) {
    // The file ends without quitting the game, which must count as a regular end with code 0.
    folder.write("keys", "manuskript\nlauf\nn\n");
    start({.redirection = " < keys"});
    EXPECT_TRUE(endsWith(0));
    EXPECT_THAT(folder.read("LAUF.SKR"), HasSubstr("Vor dem Leuchtturm"));
}

TEST_F(RealTerminal, ShowsEveryAnswerToKeysThatAreTypedAhead) {
    folder.write("keys", "n\nende\nj ");
    // The copy made by tee keeps what the screen has since overwritten, so both the first room and
    // the farewell can be found although no key had to be waited for.
    start({.redirection = " < keys | tee shown"});
    ASSERT_TRUE(endsWith(0));
    EXPECT_THAT(folder.read("shown"), ContainsRegex("Anleger.*Danke"));
}

TEST_F(RealTerminal, StillShowsWhatWasWrittenBeforeAFatalEnd) {
    // The start hook prints a line and calls itself, so pages of text come before the overflow.
    const Code bottomless = Code().print("Tiefer hinab./x").callHook(Hook::Start);
    const TmuxTerminal& terminal = start({.game = gameStartingWith(bottomless), .rows = 40});
    ASSERT_TRUE(terminal.shows("\\[\\.\\.\\.\\]"));
    terminal.press("Enter Enter");
    EXPECT_TRUE(endsWith(1));
    // After the pauses are passed, the last text and the fatal message must still stand on the
    // shell's screen.
    EXPECT_THAT(terminal.screen(), HasSubstr("hinab.\n\n[Fatal: Ueberlauf des Stapelspeichers]\n"));
}

} // namespace
} // namespace kvz
