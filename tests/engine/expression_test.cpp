/*
 * Checks how expressions are worked out: priorities, signs, 32-bit arithmetic, the mix of numbers
 * and texts, assignments, calls and placeholders in written text. One group of tests feeds single
 * expressions to expectValues, the other runs whole statements where side effects or reports
 * matter. Two tests repeat the arithmetic with integer locals, because these are counted on plain
 * numbers and must give the same results as the general evaluation. The later tests turn to calls:
 * arguments, fresh locals, and the limit on nesting.
 */
#include "tests/engine/story_fixture.hpp"

namespace orvel {
namespace {

using Expressions = StoryTest;

TEST_F(Expressions, FollowThePrioritiesOfTheOperators) {
    // Division and remainder round towards zero (-7/2 is -3, -7%3 is -1). Shift counts wrap at 32,
    // so 1<<33 equals 1<<1, and >> fills with zeros: -1>>28 leaves the top four bits, 15. The
    // conditional groups from the left: 1?2:0?3:4 is read as (1?2:0)?3:4, which gives 3.
    expectValues("", {
                         {"1+2*3-4", "3"},       {"(1+2)*3", "9"},   {"7/2*2", "6"},
                         {"-7/2", "-3"},         {"-7%3", "-1"},     {"1|6&3", "3"},
                         {"6^3", "5"},           {"~5", "-6"},       {"1<<33", "2"},
                         {"-1>>28", "15"},       {"1<<1+1", "4"},    {"1<2&&2<=2&&3>2&&2>=2&&1!=2", "1"},
                         {"0||0&&1", "0"},       {"0||\"\"", "1"},   {"!0+!7", "1"},
                         {"!!7", "1"},           {"!NULL", "0"},     {"1?2:3", "2"},
                         {"0?\"a\":\"b\"", "b"}, {"1?2:0?3:4", "3"},
                     });
}

TEST_F(Expressions, TakeAMinusForASignBehindAnOperator) {
    // A minus behind an operator, an opening bracket or a comma is a sign, but behind a value it
    // subtracts, even after i++ (5-1 is 4). In 2*-minus(-1,-4) the function yields -1+4=3, the
    // sign makes it -3 and the product is -6.
    expectValues("int i=5; int minus(int a, int b) { return(a-b); }", {
                                                                          {"4*-2", "-8"},
                                                                          {"8/-2", "-4"},
                                                                          {"7%-4", "3"},
                                                                          {"1+-2*3", "-5"},
                                                                          {"~-1", "0"},
                                                                          {"!-1", "0"},
                                                                          {"\"a\"+-1", "a-1"},
                                                                          {"\"7\"-2", "5"},
                                                                          {"i++-1", "4"},
                                                                          {"2*-minus(-1,-4)", "-6"},
                                                                          {"-i++", "-5"},
                                                                      });
}

TEST_F(Expressions, WrapAt32Bits) {
    // The smallest integer divided by -1 has no 32-bit result, and in C++ that division is
    // undefined, as is its remainder. The evaluator therefore has to settle both cases itself: the
    // quotient wraps back to -2147483648 and the remainder is 0.
    expectValues("", {
                         {"2147483647+1", "-2147483648"},
                         {"65536*65536", "0"},
                         {"-2147483648/-1", "-2147483648"},
                         {"-2147483648%-1", "0"},
                     });
}

// Integer locals are worked out on plain numbers; a text among them, or a failure, must not tell the
// difference.
TEST_F(Expressions, CountWithLocalIntegersAsWithAnyValue) {
    // Side effects take hold from left to right: with a=1, a++ + a is 1+2=3, and with a=3, --a-a--
    // is 2-2=0 and leaves a at 1. A text in the sum joins instead of adding, so "1"+5 stores 15,
    // yet the next a+1 counts on to 16. An unset b is 0, which makes a/b and a%=b fail.
    expectStatements("", {
                             {"int a=7, b=2; a=a*b+a%b-a/b; write(a);", "12"},
                             {"int a=1, b; b=a++ + a; write(b); write(a);", "32"},
                             {"int a=1, b; b=++a*2; write(b); write(a);", "42"},
                             {"int a=3, b; b=--a-a--; write(b); write(a);", "01"},
                             {"int a=10; a+=5; a-=3; a*=2; a/=4; a%=4; write(a);", "2"},
                             {"int a=3, b; b=a>2?a:0; write(b); b=a<=2?a:-1; write(b);", "3-1"},
                             {"int a=5, b; b=!a+~a+(a==5)+(a!=5)+(a&&0)+(a||0); write(b);", "-4"},
                             {"int a=2147483647; a++; write(a);", "-2147483648"},
                             {"int a; write(a=4); write(a);", "44"},
                             {"int i, n; for (i=0; i<5; i++) { n+=i; } write(n); write(i);", "105"},
                             {"int a=5; string s=\"1\"; a=s+a; write(a); a=a+1; write(a);", "1516"},
                             {"int a=007, b; b=a+1; write(b); write(a+a);", "8"
                                                                            "14"},
                             {"int a=7, b; a=a/b; write(1);", error("ungültige Operation")},
                             {"int a=7, b; a%=b; write(a);", error("ungültige Operation")},
                             {"int a=1; a=5++; write(a);", error("ungültige Operation")},
                             {"int a=1; a=(a+1)++; write(a);", error("ungültige Operation")},
                             {"int a=1; a=a+; write(a);", error("ungültige Operation")},
                         });
}

// Counting goes on through calls of story functions, and from a name that is no integer local, or a result
// that is no integer, the rest goes the general way with what was counted: nothing may tell where that
// happened.
TEST_F(Expressions, CountThroughCallsAndHandTheRestOverAnywhere) {
    // An initializer is kept as text and not worked out, so `int a = n` in down stores the letter
    // n. Read as a number, each character counts as its code minus that of 0, here 110-48=62.
    // down(4) adds this up over five calls to 310, and a=4 makes 314. Where text returns a string,
    // + joins: text(4)+1 is 41, and the next a+1 is 42.
    expectStatements(
        "int g = 5; int twice(int x) { return(x*2); } string text(int x) { return(x); }"
        "int down(int n) { int a = n; if (n > 0) { a = a + down(n-1); } return(a); }"
        "int two(int x, int y) { return(x*10+y); }",
        {
            {"int a=3, b; b=a+twice(a)*2; write(b);", "15"},
            {"int a=3, b; b=a+text(a); write(b);", "33"},
            {"int a=3, b; b=a*2+g; write(b); b=g+a; write(b);", "118"},
            {"int a=2, b; b=a+twice(a++)+a; write(b); write(a);", "93"},
            {"int a=4, b; b=down(a)+a; write(b); write(a);", "3144"},
            {"int a; a=twice(3); write(a); a=text(4)+1; write(a); a=a+1; write(a);", "64142"},
            {"int a=6, b; b=a>2?twice(a):text(a); write(b); b=a<2?twice(a):text(a); write(b);", "126"},
            {"int a=1, b; b=two(a); write(b);", error("ungültige Operation")},
            {"int a=1, b; b=a+two(a); write(b);", error("ungültige Operation")},
        });
}

TEST_F(Expressions, TreatEveryValueAsAText) {
    // A text on either side makes + join, while a comparison follows its left side: zehn<9
    // compares texts, 9<zehn compares numbers. A conditional takes its type from the first branch
    // even if the second is chosen, so (0?0:eins)+1 adds up to 2. summe holds the text 1+2, read
    // digit by digit as 100-50+2=52, since + lies five below 0 in the character table.
    expectValues("string eins=\"1\", zehn=\"10\", null=\"05\"; int summe=1+2;", {
                                                                                    {"eins+2", "12"},
                                                                                    {"2+eins", "21"},
                                                                                    {"eins*2", "2"},
                                                                                    {"zehn<9", "1"},
                                                                                    {"9<zehn", "1"},
                                                                                    {"eins==1", "1"},
                                                                                    {"null==5", "0"},
                                                                                    {"007==7", "1"},
                                                                                    {"\"z\"<\"ä\"", "1"},
                                                                                    {"(1?eins:0)+1", "11"},
                                                                                    {"(0?0:eins)+1", "2"},
                                                                                    {"summe+0", "52"},
                                                                                });
}

TEST_F(Expressions, AssignToTheirFirstTokenOnly) {
    // The target's index may itself hold calls and elements: a[a[eins()]] is a[a[1]], that is
    // a[2]. The compound forms run 7, 10, 9, 36, 6, 2. For a string, += joins, so s becomes 12.
    // `i&=3` raises no report and leaves i at 6.
    expectStatements(
        "int i, j, a[3]=(1,2,0); string s; int eins() { return(1); }",
        {
            {"i=7; i+=3; i-=1; i*=4; i/=6; i%=4; write(i);", "2"},
            {"s=1; s+=2; i+=s; write(s+i);", "1212"},
            {"a[0]=a[1]; write(\"\"+a[0]+a[1]);", "22"},
            {"a[a[eins()]]=9; write(a[(1+1)]);", "9"},
            {"j=i++; write(j); j=++i+1; write(j); write(10+--i); a[2]--; write(a[2]);", "0311-1"},
            {"write(i=4);", "4"},
            {"i=6; i&=3; write(i);", "6"},
        });
}

TEST_F(Expressions, ReportTheFirstFailureAndStopTheFunction) {
    // After a failure the rest of the function is dropped, so write(1) prints nothing. The write
    // that contains the unknown name is still carried out, with 0 as its value, which is why a 0
    // follows the report.
    expectStatements("int a[2], b; int f(int x) { return(x); } class k {}",
                     {
                         {"b=1/0; write(1);", error("ungültige Operation")},
                         {"b=f(); write(1);", error("ungültige Operation")},
                         {"k=1;", error("ungültige Operation")},
                         {"b=5++;", error("ungültige Operation")},
                         {"write(nichts); write(1);", error("unbekannter Bezeichner nichts") + "0"},
                         {"b=nichts.x;", error("unbekannter Bezeichner nichts.x")},
                         {"b=k.b;", error("unbekannter Bezeichner b")},
                         {"b=a[2];", error("ungültiger Index")},
                         {"a[-1]=1;", error("ungültiger Index")},
                         {"if (()) {}", error("Falsche Anzahl von Parametern oder Syntaxfehler")},
                         {"();", error("Syntaxfehler oder unbekannter Bezeichner")},
                     });
}

TEST_F(Expressions, PassArgumentsAsTheyAre) {
    const std::string functions = R"(
        string paar(string a, string b) { return(a+"|"+b); }
        int letzte(int a, int b, int c, int d, int e, int f, int g, int h) { return(h); }
        int mehr(int n) { return(n+1); })";
    // Commas and brackets inside quotes must not split the argument list, and an empty text still
    // fills its place. The int parameter turns the text "1" into a number; as a text, n+1 would
    // give 11 instead of 2.
    expectValues(functions, {
                                {R"(paar("","x"))", "|x"},
                                {R"x(paar("a,b=(","c)]"))x", "a,b=(|c)]"},
                                {R"(paar(paar(1,2),NULL))", "1|2|NULL"},
                                {"letzte(1,2,3,4,5,6,7,8)", "8"},
                                {"mehr(\"1\")", "2"},
                            });
}

TEST_F(Expressions, GiveEveryCallFreshVariables) {
    // The code behind return still runs, so each call really changes c and splits a. The second
    // call must see none of it: f(1,"p") gives 2, p, 0 and f(2,"q") gives 3, q, 0.
    expectValues(R"(string f(int a, string b) { int c; return(a+1+b+c++); split(a, "x y", " "); })",
                 {{R"(f(1,"p")+f(2,"q"))", "2p03q0"}});
}

TEST_F(Expressions, LeaveTheCallersLocalsAlone) {
    const std::string functions = R"(
        int fib(int n) { int r; r=n; if (n>1) { r=fib(n-1)+fib(n-2); } return(r); }
        class k {
            void zaehle(int n) { if (n>0) { k.zaehle(n-1); } write(n); }
            void paar(int a, int b) { write(a+b); }
        }
        int nebenbei() { k.with(x); return(1); })";
    // zaehle writes n after the inner call has returned, so each level must find its own n again.
    // In the last case nebenbei names k itself while the arguments for k.paar are still being
    // gathered; lokal must then still be the caller's 5.
    expectStatements(functions, {
                                    {"write(fib(10));", "55"},
                                    {"k.zaehle(3);", "0123"},
                                    {"int lokal=5; k.paar(nebenbei(), lokal);", "6"},
                                });
}

TEST_F(Expressions, EndEveryCallWhenTheyNestTooDeep) {
    const std::string functions = "int tief(int n) { if (n>0) { tief(n-1); } return(1); }\n"
                                  "int a[1]; int f() { write(f()+f()); return(0); }\n"
                                  "int g() { return(a[a[g()]]); }\n"
                                  "void h() { int gross[1000000]; h(); }";
    // tief(998) makes 999 nested calls, which still fit; one more is too deep. The failure must
    // end every call on the way out with a single report, although f and g call themselves in the
    // middle of an expression. h needs a million integers per call, and the last case doubles a
    // text without end, so size has to be bounded as well as depth. The reported lines are one
    // higher than the position in this text.
    expectStatements(functions, {
                                    {"write(tief(998));", "1"},
                                    {"tief(999); write(1);", "[t.orvel:2 ungültige Operation]"},
                                    {"f(); write(1);", "[t.orvel:3 ungültige Operation]"},
                                    {"g(); write(1);", "[t.orvel:4 ungültige Operation]"},
                                    {"h(); write(1);", "[t.orvel:5 ungültige Operation]"},
                                    {"string s=\"x\"; while (1) { s+=s; }", error("ungültige Operation")},
                                });
}

TEST_F(Expressions, FillTheNounSlotsOfPlaceholders) {
    const std::string world = R"(
        object global=lampe;
        class lampe { object ziel=ich; void zeige() { write("<dem ziel> ziel"); } }
        class ich {})";
    // Inside the angle brackets a variable gives way to the object it holds, including an element
    // such as l[1] or a variable of the running object; outside them o and ziel stay as written.
    // The word global is left alone. actor is replaced behind a placeholder too, but not in a text
    // without one.
    expectStatements(
        world, {
                   {R"(object o=lampe, l[2]=(ich,lampe); write("<der o ist sind>^<den l[1]> o");)",
                    "<der lampe ist sind>^<den lampe> o"},
                   {R"(write("<der global>");)", "<der global>"},
                   {"lampe.zeige();", "<dem ich> ziel"},
                   {R"(setPlayer(ich); write("<Der actor> actor"); write(" actor");)", "<Der ich> ich actor"},
               });
}

} // namespace
} // namespace orvel
