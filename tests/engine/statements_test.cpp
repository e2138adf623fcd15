#include "tests/engine/story_fixture.hpp"

namespace orvel {
namespace {

using Statements = StoryTest;

TEST_F(Statements, ChangeAnObject) {
    expectStatements("class k { with(an); }",
                     {
                         {"k.toggle(An); write(k.has(an)); k.toggle(an); k.with(~an,rot); write(k.has(an)); "
                          "write(k.has(rot));",
                          "001"},
                         {R"(k.setShort("+"+"Hut"); k.setLong("Nr. "+7); write(k.getShort(0,1)+k.getLong);)",
                          "der HutNr. 7"},
                         {"with(an);", error("Syntaxfehler oder unbekannter Bezeichner")},
                         {"setNoun(k);", error("Klasse oder Objektvariable erwartet")},
                         {"setPlayer(\"niemand\");", error("Klasse niemand nicht deklariert")},
                     });
}

TEST_F(Statements, SplitATextIntoAnArray) {
    // The scalar w becomes an array of three: the double blank makes no empty piece, and brackets
    // count as plain text. The closing 37 is sizeof 3 followed by danach, whose 7 must survive the
    // growth of w.
    expectStatements(
        "int global;",
        {
            {R"(int w, danach=7; split(w, "1 b)]  (c,", " x"); write(w[0]+1+w[1]+w[2]+sizeof(w)+danach);)",
             "11b)](c,37"},
            {R"(split(global, "a", " ");)", error("unbekannter Bezeichner global")},
            {R"(int w; split(w, " ", " ");)", error("Arrayindex erwartet")},
            {R"(int w; split(w, "a", "");)", error("Syntaxfehler")},
        });
}

TEST_F(Statements, PrintATextFileOrOneOfItsSections) {
    // The examples ask for this file with other case and a backslash. Its line ends are left out
    // of the output, and a missing section such as drei prints nothing, whereas a missing file
    // stops the story.
    folder.write("texte/Buch.txt", "Vorwort^\r\n#eins\r\nÄpfel\r\nBirnen\r\n#zwei\r\nNüsse");
    expectStatements(
        "",
        {
            {R"(file("texte\buch.txt");)", "Vorwort^#einsÄpfelBirnen#zweiNüsse"},
            {R"(file("texte/Buch.txt", eins); file("texte/Buch.txt", drei); file("texte/Buch.txt", zwei);)",
             "ÄpfelBirnenNüsse"},
            {R"(file("fehlt.txt"); write(1);)", error("Textdatei nicht gefunden: fehlt.txt")},
        });
}

TEST_F(Statements, ShowBoxesAndPictures) {
    EXPECT_EQ(start(withMain(R"(box("a^b"); openWin(1+1, "Karte"); closeWin; StatusLineFormat(3);)")),
              "[box a^b][picture 2 Karte][no picture]");
    EXPECT_EQ(story->statusMode(), 2);
}

TEST_F(Statements, QuitAfterALastStatusLine) {
    std::string status;
    host.onStatusLine = [&] { status += story->statusText(); };
    const std::string player = "class ich { moveto(hier); } void main() { setPlayer(ich); quit; write(1); }";

    EXPECT_EQ(start("class hier { string StatusLine() { return(\"Hier\"); } }" + player), "[game over]");
    EXPECT_EQ(status, "Hier");
    // Here the last status line calls quit itself, which must end in a second record and not in an
    // endless loop.
    EXPECT_EQ(start("class hier { void StatusLine() { quit; } }" + player), "[game over][game over]");
}

TEST_F(Statements, InspectWithoutHarmUnlessCancelled) {
    const std::string source = "int a[2];\nvoid main() { int n=4; inspect; write(n); nichts(); }";
    host.onInspect = [](const Inspection& at) {
        EXPECT_EQ(at.place.file + std::to_string(at.place.line) + at.function, "t.orvel2main");
        EXPECT_EQ(at.evaluate("n + 1 >= 5"), "1");
        // The assignment reaches the running story, so write(n) prints 6 afterwards and not 4.
        EXPECT_EQ(at.evaluate("n=6"), "6");
        for (const char* invalid : {"nichts", "n)", "()", "a[5]"})
            EXPECT_EQ(at.evaluate(invalid), std::nullopt) << invalid;
        return true;
    };
    EXPECT_EQ(start(source), "6[t.orvel:2 unbekannter Bezeichner nichts]");

    // Returning false cancels the story at inspect, before write(n) can print.
    host.onInspect = [](const Inspection&) { return false; };
    EXPECT_EQ(start(source), "[cancelled]");
}

} // namespace
} // namespace orvel
