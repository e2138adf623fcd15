/*
 * Checks the built-in functions of the story language by running small pieces of story code and
 * comparing the text they print. An error shows up as text in front of the value, which is then 0.
 * The plus sign adds numbers but joins texts, so a row can check several calls at once.
 */
#include "tests/engine/story_fixture.hpp"

namespace orvel {
namespace {

using Builtins = StoryTest;

// The sign before a short name sets the gender: 0 for +, 1 for -, 2 without a sign, 3 for $ and 4
// for &. The hall has no short name and counts as 2. The star marks where an adjective gets its
// ending, as in "alten".
const std::string world = R"(
    class halle {}
    class ich { moveto(halle); }
    class kiste { moveto(halle); with(offen); setShort("-alt* Kiste, +Kasten"); setLong("Morsch."); int fach[4]; }
    class ball { moveto(kiste); setShort("+Ball"); }
    class anna { setShort("$Anna"); } class hans { setShort("$Hans"); } class leute { setShort("&Leute"); }
    class buch { setShort("Buch"); int seiten[3]; int umfang() { return(sizeof(seiten)); } })";

TEST_F(Builtins, DescribeObjects) {
    // The ball lies in the chest and the chest in the hall, so in(halle) is 0, since it looks at
    // the direct holder, while room climbs up to the hall.
    expectValues(
        world,
        {
            {"kiste.has(offen)", "1"},
            {"kiste.has(zu)", "0"},
            {"halle.location==NULL&&kiste.has(offen)", "1"},
            {"ball.location+ball.room+halle.room", "kistehallehalle"},
            {"ball.in(kiste)", "1"},
            {"ball.in(halle)", "0"},
            {"kiste.getLong", "Morsch."},
            {"kiste.getShort(3,2)+kiste.getShort(4,0)", "einer alten Kiste"},
            {"\"\"+ball.gender+kiste.gender+buch.gender+anna.gender+leute.gender+halle.gender", "012342"},
            {"ball.pnoun(1,0)+kiste.pnoun(3,1)+buch.pnoun(0,1)+leute.pnoun(3,0)", "ihnIhrEsihnen"},
            {"anna.pnoun(2,0)+hans.pnoun(2,0)+hans.pnoun(9,0)", "ihreseine"},
            {"buch.umfang()", "3"},
            {"has(offen)", error("ungültiger Funktionsaufruf") + "0"},
            {"ball.in(NULL)", error("Klasse NULL nicht deklariert") + "0"},
            {"sizeof(kiste.fach)", error("unbekannter Bezeichner fach") + "0"},
        });
    // The hall directly holds ich and kiste, which makes 2; once ich is the player it is no longer
    // counted.
    expectStatements(world, {{"write(halle.items); setPlayer(ich); write(halle.items);", "21"}});
}

TEST_F(Builtins, WorkOnTexts) {
    // strrstr looks for a single letter: "ax" does not occur in "banane", but its last a is at
    // position 3. An empty search text counts as not found, and substr shortens a length that runs
    // past the end.
    expectValues("", {
                         {R"(strstr("na","banane"))", "2"},
                         {R"(strstr("x","banane"))", "-1"},
                         {R"(strstr("","banane"))", "-1"},
                         {R"(strrstr("ax","banane"))", "3"},
                         {R"(strrstr("","banane"))", "-1"},
                         {R"(strlen("Tür")+strlen(-12))", "6"},
                         {R"(substr("banane",1,3))", "ana"},
                         {R"(substr("banane",4,9))", "ne"},
                         {R"(substr("banane",9,1)+substr("banane",0,-1)+substr("banane",-1,1))", "b"},
                     });
}

TEST_F(Builtins, TellAboutTheGame) {
    // Scores and moves behave as text, so 5 and 1 join to 51 and 0 and 1 to 01, while time and day
    // add up to 601. The loop collects the bits 1, 2 and 4; a random(3) that reached 3 would add 8
    // and spoil the 7.
    expectStatements("", {
                             {"addScores(7); addScores(-2); write(scores+1); write(moves+1);", "5101"},
                             {"setTime(600,1); write(time+day+1);", "601"},
                             {"int i, gesehen; for (i=0; i<300; i++) { gesehen=gesehen|1<<random(3); } "
                              "write(gesehen+random(0));",
                              "7"},
                         });
}

TEST_F(Builtins, AskThePlayer) {
    host.key = '7';
    host.menuChoice = 2;
    // The key is text and joins to 71, whereas the menu choice is a number and 2 + 1 gives 3.
    expectValues("", {
                         {"getKey+1", "71"},
                         {R"(menu(1,"Thema^Wetter^Essen")+1)", "[titled menu Thema^Wetter^Essen]3"},
                     });
}

} // namespace
} // namespace orvel
