/*
 * Checks how placeholders and style tags in story text turn into what the player reads. The
 * fixture starts a story whose classes have different kinds of names, and written sends markup
 * through the console and takes the transcript it added. Besides the text, the tests compare a
 * string with one style letter per shown character. A faulty placeholder ends the story, so a test
 * must restart before it tries the next one.
 */
#include "tests/frontend/play/playing.hpp"

#include "engine/strlib/charset.hpp"

namespace orvel {
namespace {

using testing::EndsWith;
using testing::StartsWith;

class Markup : public Playing {
protected:
    void SetUp() override { restart(); }

    void restart() {
        start(R"(class mann { setShort("+alt* Mann, &Leute"); }
                 class kinder { setShort("&klein* Kinder"); }
                 class anna { setShort("$Anna"); }
                 class fritz { setShort("$alt* Fritz"); }
                 class schild { setShort("<b>Schild</>"); }
                 class echo { setShort("<der echo>"); })");
        // Drops the opening output, so that each comparison sees only its own text.
        clear();
    }

    std::string written(std::string_view markup) {
        play().WriteText(fromUtf8(markup));
        return takeTranscript();
    }
};

TEST_F(Markup, DeclinesNames) {
    // A capital in the placeholder gives a capital in the output, ! turns the article into a form
    // of kein, and ~ leaves it out. Of two words behind the name, the first is for a singular and
    // the second for a plural. Without a name the first is for the player, and a lone word then
    // gives nothing.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<Der mann>, <den mann>, <dem lampe>", "Der alte Mann, den alten Mann, der roten Lampe"},
        {"<ein mann>, <EINEM mann>, <eines lampe>", "ein alter Mann, Einem alten Mann, einer roten Lampe"},
        {"<mein mann>", "ein alter Mann"},
        {"<!ein lampe>, <!Den mann>, <!der mann>", "keine rote Lampe, Keinen alten Mann, kein alter Mann"},
        {"<~Des mann>, <~der mann>, <~dem lampe>", "alten Mannes, alter Mann, roten Lampe"},
        {"<einen kinder>, <Dem kinder>, <des kinder>",
         "die kleine Kinder, Den kleinen Kindern, der kleinen Kinder"},
        {"<Deine kinder>, <!dem kinder>, <~ein kinder>",
         "Deine kleine Kinder, keinen kleine Kindern, kleine Kinder"},
        {"<Der anna>, <des anna>, <~Den fritz>", "Anna, Annas, alten Fritz"},
        {"<!Ein anna>, <!den fritz>", "keine Anna, keinen Fritz"},
        {"<der ich>, <den ich>, <Dem ich>, <!Einen ich>, [<Des ich>] <Mein ich>",
         "du, dich, Dir, Dich, [] du"},
        {"<Der lampe ist sind>, <der kinder ist sind da>", "Die rote Lampe ist, die kleinen Kinder sind da"},
        {"<der kinder fehlt>, <der ich bist> <der anna>", "die kleinen Kinder fehlt, du Anna"},
        {"<nimmst nimmt viel>[<nimmt>]", "nimmst[]"},
        {"\\So\\^a > b", "\"So\"\na > b"},
        {"<ein schild>", "ein Schild"},
    };
    for (const auto& [markup, expected] : cases)
        EXPECT_EQ(written(markup), expected);
    EXPECT_FALSE(play().errorShown());
}

TEST_F(Markup, TakesTheSecondWordWhileAnotherCharacterActs) {
    start(R"(class hans {
                 setShort("$Hans"); moveto(stube);
                 int onOrder(string aktion) { write("<Der actor> <wartest wartet>.^"); return(1); }
             })");
    // Hans acts instead of the player, so the pair yields wartet and not wartest.
    EXPECT_EQ(type("hans, warte"), "hans, warte\nHans wartet.\n\n>");
}

TEST_F(Markup, StylesRuns) {
    // A dot is plain text. In the fourth case the tag comes from the name itself: four dots for
    // the article and its blank, six b for Schild. In the last, 75 letters, the line break and y
    // make 77.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a<b>bc</>d<u>e</><s>f</>", ".bb.us"},
        {"<b>a<i>b</>c</>d", "biib"},
        {"</>a<x>b</>c<i>", "..."},
        {"<ein schild>!", "....bbbbbb."},
        {"<i>" + std::string(75, 'x') + "^y</>z", std::string(77, 'i') + "."},
    };
    for (const auto& [markup, expected] : cases) {
        clear();
        written(markup);
        EXPECT_EQ(styles, expected) << markup;
    }
}

TEST_F(Markup, AddsABlankToATextThatFillsTheLine) {
    EXPECT_EQ(written(std::string(69, 'x')), std::string(69, 'x'));
    // Only a text of exactly 70 characters gets the blank, one shorter or longer does not.
    EXPECT_EQ(written(std::string(70, 'x')), std::string(70, 'x') + " ");
    EXPECT_EQ(written(std::string(71, 'x')), std::string(71, 'x'));
    EXPECT_EQ(shown.size(), 69 + 71 + 71);
}

TEST_F(Markup, ReportsAFaultyPlaceholderAndStillWritesTheText) {
    const std::string report = "Fehler: Fehler bei Ausgabe von Klassennamen: ";
    // The report resolves the other placeholders, but the text itself leaves those behind the
    // fault as they are.
    EXPECT_EQ(written("<der anna><> und <der fritz>"), report + "Anna und alter Fritz\nAnna und <der fritz>");
    EXPECT_FALSE(play().storyRuns());

    // With its brackets this placeholder has 255 characters and is still accepted, giving ab. The
    // last check adds one letter, and 256 are a fault.
    const std::string longest = "<ab " + std::string(250, 'x') + ">";
    // The last of these names contains a placeholder for itself, which must end in a report and
    // not in endless expansion.
    for (const std::string markup :
         {"a < b", "<der >", "<lampe>", "<der stube>", "<der main>", "<der echo>"}) {
        restart();
        EXPECT_THAT(written(longest + markup + "."), AllOf(StartsWith(report + "ab"), EndsWith(".")))
            << markup;
    }
    restart();
    EXPECT_THAT(written("<a" + longest.substr(1)), StartsWith(report));
}

} // namespace
} // namespace orvel
