/*
 * Plays typed sentences against small stories and compares what the story prints. Parser covers
 * the way from a sentence to a verb, its objects and the numbered reason for a failure. Turns
 * covers what follows: asking the objects, then the actor, then refusing, and after that daemons,
 * timers, moves and the clock. The replies in a list come from one running story, so a row can
 * depend on what earlier rows left behind.
 */
#include "tests/engine/story_fixture.hpp"

namespace orvel {
namespace {

/// Things say which action reached them; `parserError` prints its arguments.
class Parser : public StoryTest {
protected:
    void SetUp() override {
        // Apple and pear share the name "Frucht", but the pear is held by the player and the apple
        // lies in the room, so the slot kind decides which is meant. The ghost is the one thing
        // that scope leaves out. Action names reach the story cut to four letters, which is why
        // onOrder compares with "scha".
        ASSERT_EQ(start(R"story(
            verb("nimm|nehme #reachable", nimm, 0);
            verb("wirf #held", wirf, 0);
            verb("öffne #single", oeffnen, 0);
            verb("tausche #multi", tausche, 0);
            verb("hole #inside aus #noun", hole, 0);
            verb("leere #noun von #inside", leere, 0);
            verb("iss #function=essbar()", iss, 0);
            verb("sage #quote", sage, 0);
            verb("zähle #number", zahl, 0);
            verb("frage #topic bei #noun", frage, 0);
            verb("schau", schau, 0);

            class abstract ding {
                int scope(object o) { return(!o.has(versteckt)); }
                int onAction(string a) { write(a+":"+this+name+(issecond?"(2) ":" ")); return(1); }
            }
            class hier {}
            class ich : ding {
                moveto(hier);
                int onAction(string a) { write(a+" "+quote+number+topic); quote=""; number=""; return(1); }
            }
            class apfel : ding { moveto(hier); setShort("+rot* Apfel, -Frucht"); }
            class birne : ding { moveto(ich); setShort("-Birne, -Frucht"); }
            class kiste : ding { moveto(hier); setShort("-Kiste"); }
            class nuss : ding { moveto(kiste); setShort("-groß* Nuß"); }
            class geist : ding { moveto(hier); setShort("+Geist"); with(versteckt); }
            class hans : ding {
                moveto(hier); setShort("$Hans");
                int onOrder(string a) { write(actor+" soll "+a+" "); return(a=="scha"); }
            }
            int essbar(object o) { return(o==apfel); }
            void parserError(int n, string wort, object o) { write(n+"|"+wort+"|"+o); }
            void main() { setPlayer(ich); })story"),
                  "");
    }
};

TEST_F(Parser, FillsEveryKindOfSlot) {
    // The digit after an object is the place of the matched name in its list, so "frucht" gives
    // apfel1. The last row depends on the one before it: ich empties quote and number after
    // printing them but not topic, so "nach dem weg" is still there.
    expectReplies({
        {"nimm apfel", "nimm:apfel0 "},
        {"nehm den roten apfel", "nimm:apfel0 "},
        {"nimm frucht", "nimm:apfel1 "},
        {"wirf frucht", "wirf:birne1 "},
        {"nimm apfel, kiste und eine grosse nuss", "nimm:apfel0 nimm:kiste0 nimm:nuss0 "},
        {"oeffne kiste", "oeff:kiste0 "},
        {"tausche apfel und birne", "taus:apfel0 taus:birne0 "},
        {"hole nuss aus der kiste", "hole:nuss0 hole:kiste0(2) "},
        {"leere kiste von nuss", "leer:kiste0 leer:nuss0(2) "},
        {"iss frucht", "iss:apfel1 "},
        {"sage \"hallo, welt\"", "sage hallo, welt"},
        {"zaehle fuenf", "zahl 5"},
        {"zaehle 012", "zahl 012"},
        {"frage nach dem weg bei hans", "frag:hans0 "},
        {"schau", "scha nach dem weg"},
    });
}

TEST_F(Parser, GivesTheReasonForAFailure) {
    // Each reply is the reason, the word and the object as parserError receives them. An object
    // that was already found is passed on even when a later word fails, as in the row with the
    // quoted "jetzt". With "birne jetzt" the held pear is reported before the stray word.
    expectReplies({
        {"nimm den roten apfl", "0|apfl|NULL"},
        {"nimm den", "0|den|NULL"},
        {"nimm apfl jetzt", "0|apfl|NULL"},
        {"nimm birne jetzt", "4|birne|birne"},
        {"nimm apfel \"jetzt\"", "0|jetzt|apfel"},
        {"zaehle viele", "0|viele|NULL"},
        {"nimm geist", "1|geist|geist"},
        {"oeffne apfel und kiste", "2|kiste|kiste"},
        {"tausche apfel", "3|apfel|apfel"},
        {"wirf apfel", "5|apfel|apfel"},
        {"hole apfel aus kiste", "6|kiste|apfel"},
        {"leere kiste von apfel", "6|apfel|apfel"},
        {"iss birne", "7|birne|birne"},
        {"nehm", "8|nehm|NULL"},
        {"grete, schau", "9|grete|NULL"},
        {"xyzzy", "10|xyzzy|NULL"},
        {" ", "11||NULL"},
        {"hans,", "11||NULL"},
        {"nimm apfel und", "11||NULL"},
    });
}

TEST_F(Parser, RemembersThePronounAndTheOffendingWord) {
    play("nimm frucht");
    // The pronoun stands for the object's first name, not for the word typed, so "iss ihn" reports
    // apfel0 although "frucht" was name 1.
    EXPECT_EQ(story->itWord(), "roter apfel");
    EXPECT_EQ(play("iss ihn"), "iss:apfel0 ");
    play("nimm apfl");
    EXPECT_EQ(story->offendingWord(), "apfl");
    // This command succeeds and names two objects: the success clears the offending word, and no
    // single object is left for a pronoun.
    play("hole nuss aus kiste");
    EXPECT_EQ(story->itWord() + story->offendingWord(), "");
}

TEST_F(Parser, PassesOrdersToTheCharacterFirst) {
    // A 1 from onOrder ends the command, so "schau" goes no further than Hans; a 0 lets it go on
    // to the pear. An order with a list of objects separated by a comma fails with reason 9, and
    // the address does not carry over to the last row.
    expectReplies({
        {"hans, schau", "hans soll scha "},
        {"hans, nimm birne", "hans soll nimm nimm:birne0 "},
        {"hans, nimm apfel, kiste", "9|hans|hans"},
        {"schau", "scha "},
    });
}

class Turns : public StoryTest {
protected:
    /// A room with the player, who answers "warte" with the given statements.
    void startWith(const std::string& waiting, const std::string& declarations = {}) {
        // In this language return sets the answer without leaving the function, so the inserted
        // statements run after it and may change the answer. It is 0 for "nimm", which lets the
        // refusal come through, and 1 for the rest. Since scope answers 1, any object can be
        // named. The clock starts at 0 and gains one minute a move.
        ASSERT_EQ(start(R"(
            verb("warte", wart, 0); verb("punkte", punk, 1); verb("nimm #noun", nimm, 0);
            verb("gib #noun an #noun", gib, 0);
            class hier {}
            class ich {
                moveto(hier);
                int scope(object o) { return(1); }
                int onAction(string a) { return(a!="nimm"); if (a=="wart") {)" +
                        waiting + R"(} }
            }
            void main() { setPlayer(ich); setTime(0, 1); })" +
                        declarations),
                  "");
    }
};

TEST_F(Turns, PassUnlessTheVerbOrTheStorySaysNo) {
    int refreshes = 0;
    // Installed before the story starts, so a refresh during the start would be counted too.
    host.onStatusLine = [&] { ++refreshes; };
    startWith("if (moves==\"1\") { halt(3); }", "void parserError() {}");
    for (const char* sentence : {"warte", "punkte", "warte", "unsinn", "warte"})
        play(sentence);
    // The first "warte" is the one move that counts. "punkte" is declared with 1 and takes no
    // time, "unsinn" is not understood, and from then on moves is 1, so halt(3) keeps each further
    // "warte" from counting.
    EXPECT_EQ(story->moves(), 1);
    EXPECT_EQ(story->clock().minutes(), 1);
    EXPECT_EQ(refreshes, 4);
}

TEST_F(Turns, AskObjectsThenTheActorThenRefuse) {
    startWith("", R"(
        class a { moveto(hier); setShort("A"); int onAction(string x) { write("a"+used+b.used); return(0); } }
        class b { moveto(hier); setShort("B"); int onAction(string x) { write("b"); halt(2); return(0); } }
        class c { moveto(hier); setShort("C"); int onAction(string x) { write("c"); halt(1); return(1); } }
        class d { moveto(hier); setShort("D"); void onAction() { write(getWord+getWord); firstWord; write(getWord); } }
        class e { moveto(hier); setShort("E"); })");
    // a prints its own used and that of b, so a10 means that b takes no part, and a11 that both
    // do. After halt(2) in b the next object a is still asked, but not c; after halt(1) in c
    // nobody else is.
    expectReplies({
        {"nimm a", "a10Das geht leider nicht.^"},
        {"gib b und a an c", "ba11"},
        {"gib c und a an b", "c"},
        // Without `return` the answer of `scope` still stands.
        {"nimm d", "nimmdnimm"},
        {"nimm e", "[error Funktion onAction nicht deklariert]"},
    });
}

TEST_F(Turns, RefuseNothingOnceTheStoryHasEnded) {
    // The answer is 0, which would bring the refusal, but quit comes after it and the end of the
    // game suppresses that text.
    startWith("return(0); ende();", "void ende() { quit; }");
    EXPECT_EQ(play("warte"), "[game over]");
}

TEST_F(Turns, CallEachObjectsBeforeActionOnce) {
    // l has no beforeAction and runs the one of k under its own name, while m replaces it. The
    // function outside the classes comes last.
    startWith("", R"(
        class k { void beforeAction(string a) { write(this+a+" "); } }
        class l : k {}
        class m : k { void beforeAction(string a) { write("anders "); } }
        void beforeAction(string a) { write("root"); })");
    EXPECT_EQ(play("warte"), "kwart lwart anders root");
}

TEST_F(Turns, RepeatACommandWithAnotherObject) {
    startWith("repeat(\"a\", b);", R"(
        class a { moveto(hier); setShort("A"); int onAction(string x) { write(this); return(1); } }
        class b : a {})");
    // "warte" asks for a to be replaced by b. The replacement stays in force for later commands
    // until clearRepeat is called.
    play("warte");
    EXPECT_TRUE(story->repeatRequested());
    EXPECT_EQ(play("nimm a"), "b");
    story->clearRepeat();
    EXPECT_EQ(play("nimm a"), "a");
}

TEST_F(Turns, RunEveryDaemonOnceWhateverItStartsOrStops) {
    // Starting twice still gives one run. In the first turn b stops and starts itself without
    // running again, and d, started by b, runs in the same turn and stops c. A restart moves a
    // daemon to the end of the row, so b falls behind d in the second turn and the third prints
    // "db".
    startWith("", R"(
        class a { void init() { startDaemon; startDaemon; } void daemon() { write("a"); stopDaemon; } }
        class b { void init() { startDaemon; } void daemon() { write("b"); stopDaemon; startDaemon; d.startDaemon; } }
        class c { void init() { startDaemon; } void daemon() { write("c"); } }
        class d { void daemon() { write("d"); c.stopDaemon; } })");
    expectReplies({{"warte", "abcd"}, {"warte", "bd"}, {"warte", "db"}});
}

TEST_F(Turns, CountTimersDownWhateverTheyStartOrStop) {
    // A timer of 0 runs out in the next turn, and one of 2 in the third. d, started with 2 during
    // the first turn, is already counted down in that turn and so runs out together with e. a
    // restarts itself with 0 and waits for the following turn, until d stops it before its third
    // restart can fire.
    startWith("", R"(
        class a { void init() { startTimer(0); } void timeout() { write("a"); stopTimer; startTimer(0); } }
        class b { void init() { startTimer(0); } void timeout() { write("b"); c.stopTimer; d.startTimer(2); } }
        class c { void init() { startTimer(0); startTimer(1); } void timeout() { write("c"); } }
        class d { void timeout() { write("d"); a.stopTimer; } }
        class e { void init() { startTimer(2); } void timeout() { write("e"); } })");
    expectReplies({{"warte", "ab"}, {"warte", "a"}, {"warte", "ed"}, {"warte", ""}});
}

} // namespace
} // namespace orvel
