/*
 * Runs short story programs and compares what they print with the expected output, to pin down how
 * branches, loops, fetch, switch, return and break pass control on. The tests hand the fixture
 * declarations plus pairs of code and output. The later ones go beyond a single function: loops
 * left behind by an ended call, a halt deep inside calls, and a host that breaks off running code.
 */
#include "tests/engine/story_fixture.hpp"

namespace orvel {
namespace {

using ControlFlow = StoryTest;

// The empty text and NULL count as true, the quoted "0" as false. After `if (0);` the skip still
// takes in write(1), so only 2 is printed.
TEST_F(ControlFlow, BranchesOnEverythingButZero) {
    expectStatements("",
                     {
                         {R"(if ("") { write(1); } if (NULL) { write(2); } if ("0") { write(3); })", "12"},
                         {"if (0) { if (1) { write(1); } } else { write(2); } write(3);", "23"},
                         {"if (1) { write(1); } else { write(2); } write(3);", "13"},
                         {"if (0); write(1); write(2);", "2"},
                     });
}

TEST_F(ControlFlow, Loops) {
    expectStatements(
        "int i, j;",
        {
            {"for (i=0; i<2; i++) { for (j=0; j<2; j++) { write(i*2+j); } }", "0123"},
            {"while (i<3) { if (i==1) { write(\"!\"); } write(i++); } while (0) { write(9); }", "0!12"},
            {"do { j=0; while (j<2) { write(j++); } i++; } while (i<2); do { write(7); } while (0);",
             "01017"},
            {"for (i=0; i<9; i++) { if (i==2) { break; } write(i); } write(\".\");", "01."},
            {"for (i=0; i<2) { write(i); }", error("Syntaxfehler")},
        });
}

TEST_F(ControlFlow, FetchesMatchingObjectsLastFirst) {
    const std::string world = R"(
        class abstract ding { with(x); }
        class hier {} class a : ding { moveto(hier); } class b : ding { moveto(hier); } class c : ding {}
        class ich { moveto(hier); })";
    // With 0 as third argument a set player narrows the search to what is in scope: cba before
    // setPlayer, then ba, as c lies nowhere. count already holds the total in the first turn, and
    // without a match o is NULL and count 0.
    expectStatements(world, {
                                {"object o; fetch(o, o.has(x), 1) { write(count+o); }", "3c3b3a"},
                                {"object o; fetch(o, o.location) { write(o); }", "ichba"},
                                {"object o; fetch(o, o.has(x), 0) { write(o); } setPlayer(ich); fetch(o, "
                                 "o.has(x), 0) { write(o); }",
                                 "cbaba"},
                                {"object o; fetch(o, 0, 1) { write(1); } write(o+count);", "NULL0"},
                                {"object o; fetch(o, o.has(x), 1) { write(o); break; }", "c"},
                                {"fetch(o, 0, 1) {}", error("Fehler bei Zuweisung an o")},
                                {"object o; fetch(o) {}", error("Syntaxfehler in fetch")},
                            });
}

TEST_F(ControlFlow, SwitchesByTheTextOfTheLabel) {
    const std::string functions = R"(
        void f(string s) {
            switch (s) { case(1); write("eins"); break; case(nimm); write("nimm"); default; write("sonst"); }
            write(".");
        }
        void innen(int n) {
            switch (n) { case(1); switch (n) { case(2); write("innen"); default; } break; case(2); write("aussen"); }
        }
        void geschrieben(string s) {
            switch (s) { case(-1); write("minus"); break; case("ja, Tür"); write("text"); break; case(1-1); write("0"); }
        })";
    // The search for a label must step over nested switches: innen(2) passes the inner case(2) and
    // prints aussen. Without a break, control runs on into the next label, hence nimmsonst. Labels
    // are not worked out, so case(1-1) does not match 0.
    expectStatements(
        functions,
        {
            {"f(1); f(\"nimm\"); f(7);", "eins.nimmsonst.sonst."},
            {"innen(2);", "aussen"},
            {R"(geschrieben(-1); geschrieben("ja, Tür"); geschrieben(0); geschrieben("1-1");)", "minustext"},
            {"int i; while (i<3) { switch (i++) { case(1); write(1); break; case(2); write(2); } }", "12"},
            {"int i; for (i=0; i<7; i++) { switch (i) { case(9); write(9); case(5); write(5); } }", "5"},
            {"switch (1) { case(1); } case(1);", error("Syntaxfehler oder unbekannter Bezeichner")},
        });
}

TEST_F(ControlFlow, GoesOnAfterReturnButNotAfterBreak) {
    // A return sets the result and lets the function run on: zweimal prints ! and its second
    // return replaces 1 by 2. A break outside a loop ends the function and keeps the result set so
    // far.
    expectValues(R"(
        int zweimal() { return(1); write("!"); return(2); }
        int frueh() { if (1) { return(1); break; } return(2); }
        int nie() { if (0) { return(1); } })",
                 {{"zweimal()", "!2"}, {"frueh()", "1"}, {"nie()", "0"}});
}

TEST_F(ControlFlow, ForgetsTheLoopsOfACallThatHasEnded) {
    // The inner loop's break depth makes the `break` leave the outer one's record behind.
    EXPECT_EQ(start(R"(
        class a { void init() { do { break; } while (1); } }
        void main() { int i; while (i<2) { write(i++); } })"),
              "01");
}

TEST_F(ControlFlow, RepeatsNothingOnceTheStoryHasHalted) {
    const std::string halting = "void ende() { quit; } void tief() { ende(); }";
    // The quit lies two calls down and must end loops whose conditions stay true. Statements
    // behind the loop still run, as the 1 shows.
    expectStatements(halting, {
                                  {"while (1) { tief(); } write(1);", "[game over]1"},
                                  {"int i; for (i=0; 1; i++) { tief(); }", "[game over]"},
                                  {"do { tief(); } while (1);", "[game over]"},
                              });
}

TEST_F(ControlFlow, LetsTheHostLeaveCodeThatNeverEnds) {
    struct WindowClosed {};
    host.onMessages = [] { throw WindowClosed(); };
    // f(99) calls itself twice per level, about 2 to the power of 100 calls but only 100 deep, so
    // a limit on nesting cannot end it.
    for (const char* endless : {"while (1) {}", "do; while (1);", "f(99);"})
        EXPECT_THROW(start(withMain(endless, "void f(int n) { if (n) { f(n-1); f(n-1); } }")), WindowClosed);
}

} // namespace
} // namespace orvel
