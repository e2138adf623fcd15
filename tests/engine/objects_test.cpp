/*
 * Tests classes as live objects: what they inherit, how super finds a hidden function, how dotted
 * names pick a target, and how moving objects changes the tree of places and the list of what is
 * in scope. Each case loads a small world and lets main, or the init functions before it, print
 * the outcome.
 */
#include "tests/engine/story_fixture.hpp"

namespace orvel {
namespace {

using Objects = StoryTest;

TEST_F(Objects, InheritCopiesOfVariablesAttributesAndFunctions) {
    const std::string classes = R"(
        class k { int n=1; with(schwer); setShort("Ding"); string wer() { return(this+n); } }
        class l : k { with(~Schwer, rot); }
        class m : l {})";
    // Variables are copied when the story is loaded, so l.n=2 changes neither k nor m. Attribute
    // names ignore case, and ~ takes an inherited one away again, for m as well. The short name is
    // not inherited: l.getShort adds nothing to the output.
    expectStatements(classes, {
                                  {"l.n=2; write(k.wer()+l.wer()+m.wer());", "k1l2m1"},
                                  {"write(\"\"+k.has(SCHWER)+m.has(schwer)+m.has(rot));", "101"},
                                  {"write(m.super+l.super+l.getShort(0,0));", "lk"},
                              });
}

TEST_F(Objects, ReachTheHiddenFunctionThroughSuper) {
    const std::string classes = R"(
        class k { string f() { return("k"); } void g() { write("k"); } }
        class l : k { string f() { return("l"+super.f()); } void g() { write("l"); super.g(); } }
        class m : l {}
        class n : m { string f() { return("n"+super.f()); } void g() { write("n"); super.g(); } }
        class o : n {})";
    // super starts from the class that wrote the running function, not from the object's own
    // class. For o the function comes from n, whose super leads through m to the one from l and on
    // to k: nlk. The repeated calls show that the search leaves nothing behind.
    expectStatements(classes, {
                                  {"write(l.f()+m.f()+o.f()+o.f());", "lklknlknlk"},
                                  {"m.g(); o.g(); o.g();", "lknlknlk"},
                              });
}

TEST_F(Objects, NeverFindTheRunningFunctionThroughSuper) {
    // m runs the f written in l. Looking in m's superclass would find that same f and never end;
    // instead the search goes on to the global f, which prints the dot. Where no global function
    // exists either, the name is unknown.
    expectSources({
        {R"(class k {} class l : k { void f() { write("l"); super.f(); } } class m : l {}
            void f() { write("."); } void main() { l.f(); m.f(); l.f(); })",
         "l.l.l."},
        {"class k {} class l : k { void init() { super.init(); } } void main() {}",
         error("unbekannter Bezeichner init")},
    });
}

TEST_F(Objects, AreAimedAtByPrefixesAndDottedNames) {
    const std::string world = R"(
        class kiste { int n=1, feld[2]; object drin=ball; void hole() { ball.moveto(this); } }
        class ball { int n=7; }
        class ich {})";
    // The prefix aims at the variable on the left alone: in kiste.n=n+1 the right n is the local
    // 5. In the same way, `this` as an argument of ball.moveto is still kiste, the object whose
    // function is running.
    expectStatements(world,
                     {
                         {"int n=5; kiste.n=n+1; write(kiste.n); write(n);", "65"},
                         {"object o[2]=(ich,kiste); int i=1; o[i].feld[i]=4; write(o[i].feld[i]);", "4"},
                         {"object o=kiste; o.n++; write(o.drin.n+o.n);", "9"},
                         {"kiste.hole(); write(ball.location);", "kiste"},
                         {"setPlayer(ball); write(player.n+actor.n); write(player);", "14ball"},
                         {"object o; o.n=1;", error("Klasse NULL nicht deklariert")},
                         {"write(player.n);", error("ungültige Operation") + "0"},
                     });
}

TEST_F(Objects, RunInitInProgramOrderBeforeMain) {
    // The count is 2 already in the first init, so all objects exist before any init runs. The
    // abstract k is left out of that count but runs its own init, and main comes last although it
    // is written first.
    EXPECT_EQ(start(R"(
        void main() { write("main"); }
        class abstract k { void init() { object o; fetch(o, 1, 1) {} write(this+count); } }
        class ohne {} class l : k {})"),
              "k2l2main");
}

TEST_F(Objects, CannotBeMovedIntoThemselves) {
    const std::string world = "class a {} class b { moveto(a); } class c { moveto(b); }\n"
                              "void hinein(object o) { a.moveto(o); }";
    // c lies in b and b in a, so moving a into c would close a ring. The refused move leaves the
    // tree as it was and ends hinein, while the caller goes on to its write. Once b is taken out
    // of a, the same move is allowed.
    expectStatements(world, {
                                {"hinein(c); write(a.location+c.room);",
                                 "[t.orvel:3 Ziel kann nicht gefunden werden]NULLa"},
                                {"hinein(a);", "[t.orvel:3 Ziel kann nicht gefunden werden]"},
                                {"b.moveto(NULL); hinein(c); write(a.room);", "b"},
                                {"moveto(a);", error("Ziel kann nicht gefunden werden")},
                                {"b.moveto(\"x\");", error("Klasse x nicht deklariert")},
                            });
}

TEST_F(Objects, JoinAndLeaveTheScopeListOneByOne) {
    const std::string world = R"(
        class hier {} class dort {} class ich { moveto(hier); } class stein { moveto(hier); }
        class kiste { moveto(dort); } class ball { moveto(kiste); }
        void zeige() { object o; fetch(o, 1, 0) { write(o+" "); } })";
    // fetch walks the list from its end, so a newcomer is printed first. kiste joins without its
    // content ball, and stein stays listed when it is moved to NULL. When the player changes rooms
    // the list is gathered anew, which brings in ball; when hier itself moves into kiste, the old
    // entries join behind those of dort.
    expectStatements(
        world, {
                   {"setPlayer(ich); kiste.moveto(hier); stein.moveto(dort); zeige();", "kiste ich hier "},
                   {"setPlayer(ich); stein.moveto(NULL); zeige();", "stein ich hier "},
                   {"setPlayer(ich); ich.moveto(dort); zeige();", "ich ball kiste dort "},
                   {"setPlayer(ich); hier.moveto(kiste); zeige();", "stein ich hier ball kiste dort "},
               });
}

} // namespace
} // namespace orvel
