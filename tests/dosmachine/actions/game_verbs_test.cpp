/*
 * Checks the commands that deal with the session instead of the things in it: quitting,
 * restarting, saving, loading, undoing, score notices, footnotes and the transcript. The second
 * argument of play holds the keys that answer the questions a command asks, such as a file name or
 * a yes. The tests depend on the order of their commands, since a save, a footnote number or an
 * open transcript is used by later ones.
 */
#include "dosmachine/platform/files.hpp"
#include "tests/support/kvz/small_world.hpp"
#include "tests/support/resource_limits.hpp"

#include <gmock/gmock.h>

namespace kvz {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

using GameVerbs = SmallWorld;

TEST_F(GameVerbs, QuitAsksFirst) {
    EXPECT_EQ(play("ende", "n"), "Willst du wirklich aufhören? [J/N] NEIN.");
    EXPECT_FALSE(world().quit);
    play("ende", "j");
    EXPECT_TRUE(world().quit);
}

TEST_F(GameVerbs, RestartAndLoadRunTheirOwnCodeAfterwards) {
    game.verbs.at(Verb::Restart).code(Code().print("Neu."));
    game.verbs.at(Verb::Load).code(Code().print("Geladen."));
    play("nimm Lampe. speichern", "a\n");
    EXPECT_THAT(play("neustart", "j"), EndsWith("Neu."));
    EXPECT_FALSE(carries(Lamp));

    play("warte");
    EXPECT_THAT(play("laden", "a\n"), EndsWith("Geladen."));
    EXPECT_TRUE(carries(Lamp));
    // The counter belongs to the saved game, not to the one restarted since. Loading also drops
    // the undo levels, so there is nothing left to take back.
    EXPECT_EQ(world().TurnCounter, 2);
    EXPECT_EQ(play("zurück"), "Weiter zurück geht es nicht.");
}

TEST_F(GameVerbs, AFailedLoadKeepsTheUndoLevels) {
    play("nimm Lampe");
    // No file of this name was saved. The reply must not describe the hall, and the turn before
    // must still be undoable.
    EXPECT_THAT(play("laden", "fehlt\n"), Not(HasSubstr("Halle")));
    EXPECT_EQ(play("zurück"), "[Zurückgenommen: die Lampe nehmen.]");
}

TEST_F(GameVerbs, TheScoreNoticeTogglesOrFollowsItsParticle) {
    constexpr std::string_view on = "Punkte werden jetzt gemeldet.";
    constexpr std::string_view off = "Punkte werden nicht mehr gemeldet.";
    // Without a particle the command flips the setting, which starts as on. With one it sets the
    // named state, even if that already holds.
    expectInTurn({{"meldung", off}, {"meldung", on}, {"meldung an", on}, {"meldung aus", off}});
    // Points still count while the notice is off, as the next line shows.
    EXPECT_EQ(run(Code().score(1, 5)), "");
    EXPECT_EQ(play("punkte"), "Punkte: 5. Züge: 0.");
}

TEST_F(GameVerbs, FootnotesGoByTheirMarkers) {
    object(Lamp).description("Messing./*7");
    game.message({footnoteGroup, 7}, "Vermutlich.");
    constexpr std::string_view unknown = "Diese Fußnote ist dir noch nicht begegnet.";
    // Footnote 7 becomes number 1 because its marker is the first to be shown. 257 is tried
    // because it would turn into 1 if it were cut to a byte.
    expectInTurn({
        {"untersuche Lampe", "Messing.[1]"},
        {"fußnote 1", "Vermutlich."},
        {"fußnote", "Nenne die Nummer der Fußnote."},
        {"fußnote 2", unknown},
        {"fußnote 0", unknown},
        {"fußnote -1", unknown},
        {"fußnote 257", unknown},
    });
}

TEST_F(GameVerbs, TheTranscriptIsWrittenContinuedAndRewritten) {
    // A file that cannot be read counts as empty, so the checks for missing text mean something
    // only beside those that find text.
    const auto file = [] { return readFile("LOG.SKR").value_or(""); };
    EXPECT_EQ(play("manuskript", "\x1b"), "Vorgang abgebrochen.");
    EXPECT_EQ(play("manuskript", "log\n"), "Manuskript wird nun geschrieben.");
    play("warte");
    EXPECT_EQ(play("manuskript", "j"),
              "Manuskript in LOG.SKR wirklich schließen?[J/N] JA. Das Manuskript wird geschlossen.");
    play("punkte");
    EXPECT_THAT(file(), HasSubstr("> warte\r\nDie Zeit vergeht."));
    EXPECT_THAT(file(), Not(HasSubstr("punkte")));

    // The file now exists, so the command asks what to do with it: A gives up, W adds to it behind
    // a line of dashes, Ü starts it afresh.
    EXPECT_THAT(play("manuskript", "log\na"), EndsWith("[Ü/W/A] A Vorgang abgebrochen."));
    EXPECT_THAT(play("manuskript", "log\nw"), EndsWith("Manuskript wird weitergeführt."));
    EXPECT_THAT(file(), testing::ContainsRegex("warte.*----"));
    play("manuskript", "j");
    EXPECT_THAT(play("manuskript", "log\nü"), EndsWith("Manuskript wird neu geschrieben."));
    EXPECT_THAT(file(), Not(HasSubstr("warte")));
}

TEST_F(GameVerbs, ATranscriptThatFailsMidwayIsReportedAndKeepsWhatItHolds) {
    play("manuskript", "log\n");
    const std::string written = folder.read("LOG.SKR");
    std::string report;
    {
        // Fifteen more bytes fit: nine for "> warte" with its line end and six for "Die Ze". The
        // braces end the limit before the next turn, which must find the transcript closed.
        const FileSizeLimit limit(written.size() + 15);
        report = play("warte");
    }
    EXPECT_THAT(report, HasSubstr("Fehler beim Erstellen des Manuskripts. Manuskript geschlossen."));
    EXPECT_EQ(play("warte"), "Die Zeit vergeht.");
    EXPECT_EQ(folder.read("LOG.SKR"), written + "> warte\r\nDie Ze");
}

TEST_F(GameVerbs, ATranscriptThatCannotBeCreatedIsReported) {
    // A directory of the same name keeps the file from being created.
    std::filesystem::create_directory("LOG.SKR");
    EXPECT_EQ(play("manuskript", "log\n"), "Fehler beim Erstellen des Manuskripts. Manuskript geschlossen.");
}

} // namespace
} // namespace kvz
