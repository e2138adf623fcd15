/*
 * Covers the way from source file to runnable story: encoding, removal of blanks and comments,
 * defines, conditional parts, includes, and the checks on statements. Some sources are given as a
 * whole through expectSources, others lie as extra files in the test folder next to t.orvel. Since
 * the text is reshaped before it is read, the tests also hold reports to the file and line where
 * the statement was written.
 */
#include "tests/engine/story_fixture.hpp"

namespace orvel {
namespace {

using Loading = StoryTest;

TEST_F(Loading, CleansAwayBlanksAndComments) {
    // Cleaning reaches into quoted texts: a tab vanishes, a line break with its indentation
    // shrinks to one blank, or to nothing behind ^, and a comment is cut out. Text behind the last
    // closing brace is passed over without a report.
    expectSources({
        {"void  main ( ) { /* write(1); \"$\n */ write(\"a b\tc\"); // write(2);\n}", "a bc"},
        {"void main() { write(\"a\r\n   b^\r\n   c\"); }", "a b^c"},
        {"void main() { write(\"a/*b*/c;{$\"); } ignored", "ac;{$"},
        {"\n\nint $;", "[t.orvel:3 Ungültiges Zeichen $]"},
    });
}

TEST_F(Loading, ReadsUtf8AndWindows1252Alike) {
    // The same story comes as UTF-8, as UTF-8 with a byte order mark and as Windows-1252. strlen
    // must count ü as one character, though it takes two bytes in UTF-8.
    for (const std::string& source :
         {withMain("write(\"„Tür“\"+strlen(\"ü\"));"), "\uFEFF" + withMain("write(\"„Tür“\"+strlen(\"ü\"));"),
          fromUtf8(withMain("write(\"„Tür“\"+strlen(\"ü\"));"))})
        EXPECT_EQ(start(source), "„Tür“1");
}

TEST_F(Loading, ReplacesDefinesEverywhereLongestFirst) {
    // Defines work on text above them and inside quotes. The longest name goes first, or AB would
    // turn into 1B. A define without a value still satisfies #ifdef.
    expectSources({
        {"void main() { write(\"A AB xAx SYSTEM\"); }\n#define A 1\n#define AB\t2 3 \n#define",
         "1 2 3 x1x 0"},
        {"#define A\nvoid main() {\n#ifdef A\nwrite(1);\n#endif\n#ifndef A\nwrite(2);\nwrite(3); // #endif\n"
         "#ifdef B\nwrite(4);\n#endif\nwrite(5);}",
         "15"},
    });
}

TEST_F(Loading, FindsIncludesAndNamesThemInReports) {
    folder.write("Lib/Erste.orvel", "int a=1;\n#include \"tief.orv\"\nvoid f() { nichts(); }");
    folder.write("Lib/tief.orv", "\n\nint b=2;\n");
    folder.write("Lib/zweite.orv", "void g() { nichts(); }");
    // The second is looked for where the first was found.
    const std::string includes = "#include \"lib\\erste\"\n#include \"Zweite.orv\"\n";
    expectSources({
        {includes + "void main() { write(a+b); }", "3"},
        {includes + "void main() { f(); }", "[lib\\erste:3 unbekannter Bezeichner nichts]"},
        {includes + "void main() { g(); }", "[Zweite.orv:1 unbekannter Bezeichner nichts]"},
        {includes + "\nint b;", "[t.orvel:4 Variable b wird redefiniert]"},
        {"#include \"Fehlt\"", "[error Datei fehlt.orvel kann nicht geöffnet werden]"},
    });
}

TEST_F(Loading, AddsTheExtensionWhateverTheFolderIsCalled) {
    // The dot in the folder's name must not be taken for an extension of haus.
    folder.write("alt.data/haus.orvel", withMain("write(1);"));
    EXPECT_EQ(open(folder / "alt.data/haus"), "1");
}

TEST_F(Loading, RefusesTextsThatNeverEnd) {
    folder.write("zurueck.orv", "#include \"t.orvel\"");
    EXPECT_EQ(start("#include \"zurueck.orv\""), "[error Datei t.orvel kann nicht geöffnet werden]");

    const std::string filler(1000, 'x');
    // Each step multiplies by a thousand: 2000 B are 1000 BB, each becomes 1000 C and each C 1000
    // x, a thousand million characters from a short source.
    EXPECT_EQ(start("#define AAA " + std::string(2000, 'B') + "\n#define BB " + std::string(1000, 'C') +
                    "\n#define C " + filler + "\nAAA"),
              "[error Datei t.orvel kann nicht geöffnet werden]");

    folder.write("gross.orv", "//" + std::string(4'000'000, 'x'));
    std::string includes;
    for (int i = 0; i < 17; ++i)
        includes += "#include \"gross.orv\"\n";
    // No circle here: 17 inclusions of four million characters each are refused for their sum,
    // even though the file holds nothing but a comment.
    EXPECT_EQ(start(includes), "[error Datei gross.orv kann nicht geöffnet werden]");
}

TEST_F(Loading, ReportsTheFirstWrongStatement) {
    const std::string context = "Anweisung in diesem Kontext nicht erlaubt: ";
    // 4294967297 is 2^32+1 and would pass as size 1 if it were cut to 32 bits before the check.
    // Superclasses must be declared earlier in the text. A missing return is reported at the
    // closing brace, and a missing main without any line.
    expectSources({
        {"write(1);", error(context + "write")},
        {"moveto(a);", error(context + "moveto")},
        {"class a { class b {} }", error(context + "class")},
        {"void f() { void g() {} }", error(context + "void")},
        {"void f() { verb(\"a\",a,0); }", error(context + "verb")},
        {"void f() { int g() {} }", error("Funktionen können nicht verschachtelt werden")},
        {"void f() { write; }", error("Parameter erwartet")},
        {"void f() { lampe; }", error("unbekannter Bezeichner lampe")},
        {"void f() { \"1+1\"; }", error("unbekannter Bezeichner \"1+1\"")},
        {"int f() {\n}", "[t.orvel:2 return erwartet]"},
        {"int a;;", error("Syntaxfehler")},
        {"class a {};", error("Syntaxfehler")},
        {"void f() { if (1) write(2); }", error("Syntaxfehler")},
        {"void f(zahl) {}", error("ungülte Argumentenliste")},
        {"class a : b {} class b {}", error("Superklasse b nicht deklariert")},
        {"class a { moveto(b); }", error("Klasse b nicht deklariert")},
        {"class a { moveto(a); }", error("Ziel kann nicht gefunden werden")},
        {"verb(\"geh #foo\", geh, 0);", error("unbekanntes Token: #foo")},
        {"int a(\"\");", error("Zuweisung oder Arraydeklaration erwartet")},
        {"int a[n];", error("Integerkonstante erwartet n")},
        {"int a[0];", error("Arrayindex erwartet")},
        {"int a[]=(1,2);", error("Anzahl Elemente weicht von Deklaration ab")},
        {"int a[1000001];", error("ungültiger Index")},
        {"int a[4294967297];", error("ungültiger Index")},
        {"int a;", "[error Funktion main nicht deklariert]"},
    });
}

TEST_F(Loading, KeepsTheHabitsThatStoriesRelyOn) {
    // Stories may lean on these results, so they have to stay. `integer=5` declares a variable
    // named eger, the condition behind `else if` does not hold its block back, and a statement
    // without a semicolon before the brace is dropped. With a list of values, b[0] takes its size
    // from the list. A declaration in a loop body runs again in the second turn and is then a
    // duplicate.
    expectStatements(
        "int x;",
        {
            {"integer=5; write(eger);", "5"},
            {"if (0) { write(1); } else if (0) { write(2); }", "2"},
            {"if (1) { x=7 } write(x);", "0"},
            {"int a=1+2, b[0]=(4,5); string s[2]=(\"x,(\",\"\"); write(a); write(b[1]); write(s[0]+s[1]);",
             "1+25x,("},
            {"object o; string s; write(o+s+\"|\");", "NULL|"},
            {"for (x=0; x<2; x++) { int a; }", error("Variable a wird redefiniert")},
        });
}

} // namespace
} // namespace orvel
