/*
 * Checks how an entered line is cut into sentences and how the commands about earlier input work:
 * undo, correction, repetition, ending and scripts. The status line serves as a second witness,
 * because undo gives back the score but keeps the turns.
 */
#include "tests/frontend/play/playing.hpp"

namespace orvel {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

using Sentences = Playing;

// Empty sentences between stops vanish without an error. Inside quotes the stop belongs to the
// word, and the parser gets it without the quotes and with "ä" written as "ae".
TEST_F(Sentences, AreCutAtFullStopsOutsideQuotes) {
    start();
    EXPECT_EQ(type("Nimm Lampe.. warte."), "nimm lampe.. warte.\nGenommen.\nZeit vergeht.\n\n>");
    EXPECT_EQ(type("\"Ä.b\""), "\"ae.b\"\nWas ist ae.b?\n\n>");
    EXPECT_EQ(type("..."), "...\n\n>");
}

// The beginning is enough, so "pronomenal" counts as "pronomen". A blank after the stop prevents
// the match and the word goes to the parser.
TEST_F(Sentences, AreMetaCommandsWhenTheyBeginWithOne) {
    start();
    EXPECT_EQ(type("pronomenal"), "pronomenal\nkein Pronomen\n\n>");
    EXPECT_THAT(type("nimm lampe.pronomen"), EndsWith("Genommen.\nrote lampe\n\n>"));
    EXPECT_THAT(type("warte. pronomen"), EndsWith("Was ist pronomen?\n\n>"));
}

// Three turns are made and none is given back: the status goes from 5/3 to 0/3. The second undo
// skips the first "warte", which was already undone, and names the line in its typed spelling.
TEST_F(Sentences, UndoNamesTheLineThatItTakesBack) {
    start();
    type("Nimm Lampe");
    type("warte");
    EXPECT_EQ(type("Zurück"), "zurueck\nEingabe [warte] wurde rückgangig gemacht.\n\n>");
    type("WARTE");
    EXPECT_THAT(type("zurück"), HasSubstr("[WARTE]"));
    EXPECT_THAT(caption, HasSubstr("5/3"));
    EXPECT_THAT(type("zurück"), HasSubstr("[Nimm Lampe]"));
    EXPECT_THAT(caption, HasSubstr("0/3"));
    EXPECT_EQ(type("zurück"), "zurueck\nIch kann hier nichts rückgängig machen.\n\n>");
}

// Browsing the history in between must not lose the word to correct. The misunderstood line costs
// no turn, so "warte" and the corrected command make two. Undo names the line as first typed.
TEST_F(Sentences, CorrectionReplacesTheWordThatWasNotUnderstood) {
    start();
    type("warte");
    type("Nimm Lämpe");
    play().press({Key::Up});
    play().press({Key::Escape});
    EXPECT_EQ(type("huch lampe"), "huch lampe\nGenommen.\n\n>");
    EXPECT_EQ(type("huch lampe"), "huch lampe\nIch kann hier nichts korrigieren.\n\n>");
    EXPECT_THAT(type("zurück"), HasSubstr("[Nimm Lämpe]"));
    EXPECT_THAT(caption, HasSubstr("0/2"));
}

// The first "tu" has no earlier command to repeat and does nothing. The exchange of objects holds
// for the repetition alone, so "nimm lampe" reaches the lamp again.
TEST_F(Sentences, RepeatRunsTheCommandBeforeWithAnotherObject) {
    start(R"(class kerze { int onAction(string aktion) { write("Die Kerze.^"); return(1); } }
             void tu() { repeat(lampe, kerze); })");
    EXPECT_EQ(type("tu"), "tu\n\n>");
    EXPECT_EQ(type("Nimm Lampe"), "nimm lampe\nGenommen.\n\n>");
    EXPECT_EQ(type("tu"), "tu\nDie Kerze.\n\n>");
    EXPECT_EQ(type("nimm lampe"), "nimm lampe\nGenommen.\n\n>");
}

// "x" is passed over until a valid answer comes; "j" also drops the rest of the line.
TEST_F(Sentences, EndAsksBack) {
    start();
    EXPECT_EQ(type("ende", {"x", "N"}), "ende\nSpiel beenden? (j/n) n\n\n>");
    EXPECT_EQ(type("ende.warte", {"j"}), "ende.warte\nSpiel beenden? (j/n) j\n");
    EXPECT_FALSE(play().storyRuns());
}

// The extension is added, the blank line is skipped and the lines are joined with stops in the
// heading. A missing script leaves the game usable.
TEST_F(Sentences, OfAScriptAreEchoed) {
    start();
    folder.write("Zug.txt", "Nimm Lampe\r\n\r\nwarte.Zurück\r\n");
    play().playScript(folder / "Zug");
    EXPECT_EQ(takeTranscript(), "*** zug.txt *** nimm lampe.warte.zurueck\n"
                                "\n>nimm lampe\nGenommen.\n"
                                "\n>warte\nZeit vergeht.\n"
                                "\n>zurueck\nEingabe [warte] wurde rückgangig gemacht.\n\n>");
    play().playScript(folder / "fehlt.txt");
    EXPECT_EQ(takeTranscript(), "*** fehlt.txt *** Wie bitte?\n\n>");
    EXPECT_EQ(type("warte"), "warte\nZeit vergeht.\n\n>");
}

} // namespace
} // namespace orvel
