/*
 * Checks that compiling a story writes a data file that plays like its source, and what happens
 * when compiling or loading fails. The tests write sources into a temporary folder, compile them,
 * then open the data file and compare the printed text. Mistakes come to light at two moments:
 * some stop the compiler and leave the earlier data file as it was, while others are reported when
 * the data file is loaded.
 */
#include "tests/engine/story_fixture.hpp"

#include <gmock/gmock.h>

namespace orvel {
namespace {

using testing::EndsWith;
using testing::MatchesRegex;

class Compiling : public StoryTest {
protected:
    std::string compile(const std::string& source, const Path& name = "t.orvel") {
        // A failed compilation may leave the host halted, and several tests compile more than
        // once, so the mark is cleared before each run.
        host.halted = false;
        compileStory(host, folder.write(name, source));
        return host.takeRecord();
    }
};

TEST_F(Compiling, GivesAStoryThatPlaysTheSameWithoutItsSources) {
    const Path library = folder.write("x.y/lib.orv", R"(
        verb("öffne #noun", "auf", 0);
        class zimmer {}
        class ich { moveto(zimmer); int scope(object o) { return(1); } })");
    // The story asks for "texte.txt" in lower case, so the file has to be found regardless of
    // case. Its # lines name the sections, of which auf is printed.
    const Path text = folder.write("x.y/Texte.txt", "#auf\nSie knarrt.^\n#zu\nNein.");
    // The line break and the indentation inside the long text shrink to one space when printed,
    // giving "Aus Eiche.".
    const Path source = folder.write("x.y/haus.orvel", R"(#include "lib.orv"
        string gruss = "Grüß (dich), ý1";
        class tuer {
            moveto(zimmer); setShort("-alt* Tür"); setLong("Aus
                Eiche."); with("a");
            int onAction(string a) { file("texte.txt", auf); write(getLong+""+"="+has("a")); return(1); }
        }
        void main() { setPlayer(ich); write(gruss); })");
    const std::string fromSource = open(source) + "|";
    const std::string reply = play("oeffne die alte tuer");
    EXPECT_EQ(fromSource + reply, "Grüß (dich), ý1|Sie knarrt.^Aus Eiche.=0");

    ASSERT_TRUE(compileStory(host, source));
    host.takeRecord();
    // With library, text and source gone, the data file can play the same only if it holds the
    // contents of all three.
    for (const Path& file : {library, text, source})
        std::filesystem::remove(file);
    EXPECT_EQ(open(folder / "x.y/haus.data") + "|", fromSource);
    EXPECT_EQ(play("oeffne die alte tuer"), reply);
    // The story's text must not be readable in the data file as it stands.
    EXPECT_THAT(folder.read("x.y/haus.data"), testing::Not(testing::HasSubstr("Eiche")));
}

TEST_F(Compiling, PrintsStatisticsAndStampsTheDate) {
    // NIMM and nimm are one action, so three verbs give two actions. The 5 bytes of text are "ab",
    // "a", "b" and "c"; "Test" is left out, as SYSTEM is not defined while compiling.
    const std::string report = compile("string s=\"ab\";\n"
                                       "verb(\"a\",nimm,0); verb(\"b\",NIMM,0); verb(\"c\",gib,0);\n"
                                       "class k {} void main() { write(serial);\n"
                                       "#ifdef SYSTEM\nwrite(\"Test\");\n#endif\n}");
    EXPECT_THAT(report, MatchesRegex("Compiliere t.orvel \\(Version [0-9]{6}\\)\\^"
                                     "     1 Dateien\\^     7 Zeilen\\^   130 Bytes Programmcode\\^"
                                     "     5 Bytes Text\\^     3 Verben\\^     2 Aktionen\\^     1 Klassen\\^"
                                     "compiliert in [0-9]+ Sekunden\\^"));
    // The compiled story prints the six digits from the report as its serial, while the source
    // played directly prints zeros and does see SYSTEM.
    EXPECT_EQ(open(folder / "t.data"), report.substr(report.find("Version ") + 8, 6));
    EXPECT_EQ(open(folder / "t.orvel"), "000000Test");
}

TEST_F(Compiling, LeavesTheEarlierFileWholeWhenItFails) {
    compile(withMain("write(\"alt\");"));
    folder.write("a.text", "eins");
    folder.write("b.txt", "zwei");
    folder.write("B.md", "drei");
    std::string manyLiterals;
    for (int i = 0; i < 10000; ++i)
        manyLiterals += "write(\"\");";

    // Four ways to fail: a stray sign, a text file with the ending .text, two files whose names
    // differ in case and ending, and 10000 literals. After each one t.data still plays the first
    // story.
    for (const std::string& statements : {std::string("$"), std::string("file(\"a.text\");"),
                                          std::string("file(\"b.txt\"); file(\"B.md\");"), manyLiterals}) {
        EXPECT_THAT(compile(withMain(statements)),
                    EndsWith("[warning t.orvel kann nicht compiliert werden]"));
        EXPECT_EQ(open(folder / "t.data"), "alt");
    }
    EXPECT_EQ(folder.read("a.text"), "eins");
    EXPECT_EQ(compile("", "neu.data"), "[warning neu.data ist bereits compiliert]");
}

TEST_F(Compiling, LeavesStatementErrorsToTheLoading) {
    // The compiler finishes with its statistics despite the double declaration. The loader reports
    // it, with the line number of the source kept.
    EXPECT_THAT(compile("int a;\nint a;"), EndsWith("Sekunden^"));
    EXPECT_EQ(open(folder / "t.data"), "[t.data:2 Variable a wird redefiniert]");
}

TEST_F(Compiling, RefusesADamagedFile) {
    // One file is empty; the other is scrambled correctly but holds a broken text in its second
    // entry. Both end in the same message.
    for (const std::string& bytes : {std::string(), saveListScrambled({"260101", "write(\"\xFD"
                                                                                 "7\");"})})
        EXPECT_EQ(open(folder.write("t.data", bytes)), "[error Datei t.data kann nicht geöffnet werden]");
}

} // namespace
} // namespace orvel
