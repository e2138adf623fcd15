/*
 * Opens message boxes and the file dialog over a screen filled with dots, examines the picture at
 * the last wait for a key, and then checks that closing restored everything beneath. Dots make
 * both the outline of a box and any leftover visible. The file dialog works on real files in a
 * scratch folder, which becomes the current folder for the length of a test.
 */
#include "tests/support/kvz/screen_fixture.hpp"
#include "tests/support/scratch_folder.hpp"

namespace kvz {
namespace {

namespace fs = std::filesystem;

/// The characters of a part of the screen, with "|" after each row.
std::string textIn(const Frame& frame, Window area) {
    std::string text;
    // Rows and columns count from 1 and both ends are included, while the cells of a row are
    // indexed from 0.
    for (int row = area.top; row <= area.bottom; ++row) {
        for (int column = area.left; column <= area.right; ++column)
            text += frame.row(row).at(column - 1).character;
        text += '|';
    }
    // The cells hold DOS characters, so the text is converted as a whole at the end.
    return toUtf8(text);
}

class PopUps : public ScreenFixture {
protected:
    PopUps() {
        start();
        cells.FillWindowCells('.', normal);
        cells.moveTo({7, 20});
        // Taken last, so that it includes the dots and the moved cursor that closing has to bring
        // back.
        before_ = cells.frame();
    }

    void expectNoTrace() {
        EXPECT_TRUE(cells.frame().rows == before_.rows);
        EXPECT_EQ(cells.frame().cursor, before_.cursor);
        EXPECT_EQ(cells.window().height(), 24);
        EXPECT_EQ(cells.colour(), normal);
    }

private:
    Frame before_;
};

class MessageBox : public PopUps {
protected:
    Frame show(const std::vector<std::string>& lines) {
        world->messages.openGroup(1);
        for (const std::string& line : lines)
            world->messages.addLine(1, line);
        // The keys must be waiting before the box opens, since showing it returns only after it is
        // closed.
        terminal.type("x ");
        return lastWaitOf([&] { screen->ShowMessageBox({1, 1}); });
    }
};

TEST_F(MessageBox, AlignsItsLinesAndRunsNoCodes) {
    // The first character sets the alignment: > right, . centred, < left, which also lets a line
    // start with a real full stop. The final + is not shown, and /f stays plain text. In the ten
    // columns for text, "Mitte" gets two blanks before it and three after it.
    const Frame box = show({"wie /f er+", ">rechts+", ".Mitte+", "<.links"});
    EXPECT_EQ(textIn(box, {32, 3, 47, 10}), "................|"
                                            ".              .|"
                                            ".  wie /f er   .|"
                                            ".      rechts  .|"
                                            ".    Mitte     .|"
                                            ".  .links      .|"
                                            ".              .|"
                                            "................|");
    EXPECT_EQ(box.row(4)[32].colour, popUp);
    // The cursor rests in the lower right corner of the box, which spans columns 33 to 46 and rows
    // 4 to 9.
    EXPECT_EQ(box.cursor, (Position{46, 9}));
    expectNoTrace();
}

TEST_F(MessageBox, CutsWhatIsTooLong) {
    // Twelve lines of 70 characters exceed the box in both directions, so it stops at 60 columns
    // and 12 rows.
    const Frame box = show(std::vector(12, std::string(70, 'x') + '+'));
    EXPECT_EQ(box.window.width(), 60);
    EXPECT_EQ(box.window.height(), 12);
    expectNoTrace();
}

TEST_F(MessageBox, IsNotShownForAMissingMessage) {
    screen->ShowMessageBox({77, 1});
    // The error goes to the ordinary text output, where it waits in the line buffer until this
    // flush.
    screen->output.FlushPartialLine();
    EXPECT_THAT(cells.visibleText(), testing::HasSubstr("[Fehler: Textmarke nicht gefunden]"));
}

class FileDialog : public PopUps {
protected:
    FileDialog() {
        // Mixes capitals in the extension, a name with two dots, files that must not be listed,
        // and folders that are hidden, long or named like a saved game.
        for (const char* name : {"zuletzt.sav", "Ein langer Name.SAV", "a.b.Sav", "notiz.txt", "OHNE",
                                 ".git/x", "Ordner für Spielstände/tief.sav", "ordner.sav/x"})
            folder_.write(fs::path("Spiele") / name, "");
        fs::current_path(home);
    }

    // Leaves the scratch folder before the member that owns it is destroyed.
    ~FileDialog() override { fs::current_path(workingFolder_); }

    std::optional<fs::path> choose() {
        std::optional<fs::path> choice;
        dialog = lastWaitOf([&] { choice = screen->FileDialog("Spielstand laden", ".SAV"); });
        // Leftover keys would mean that the dialog closed too early, and browsing must not change
        // the current folder for good.
        EXPECT_FALSE(terminal.hasKeys());
        EXPECT_EQ(fs::current_path(), home);
        expectNoTrace();
        return choice;
    }

private:
    // Initialised before the constructor body changes the current folder, so it remembers where to
    // return.
    const fs::path workingFolder_ = fs::current_path();
    ScratchFolder folder_;

protected:
    // Needs folder_ to be declared above it. Links are resolved so that the path equals what
    // current_path reports.
    const fs::path home = fs::canonical(folder_.path()) / "Spiele";
    Frame dialog;
};

TEST_F(FileDialog, ListsMatchingFilesDrivesAndFolders) {
    // Tab leaves the name field for the file list and Down marks its second entry, while "neu"
    // stays in the field.
    terminal.type("neu\t");
    terminal.press(Key::Down);
    terminal.press(Key::Escape);
    EXPECT_EQ(choose(), std::nullopt);
    EXPECT_EQ(textIn(dialog, {24, 4, 55, 5}), "................................|"
                                              ". Spielstand laden             .|");
    EXPECT_THAT(textIn(dialog, {27, 7, 52, 7}), testing::HasSubstr("\\SPIELE"));
    // File names lose their extension, and names are cut to eight characters. The text file, the
    // file without extension and the hidden folder are missing.
    EXPECT_EQ(textIn(dialog, {24, 8, 55, 16}), ".   NEU                        .|"
                                               ".                              .|"
                                               ".   A             ..           .|"
                                               ".   EIN LANG      ORDNER F     .|"
                                               ".   ZULETZT       ORDNER.S     .|"
                                               ".                 [A:]         .|"
                                               ".                 [B:]         .|"
                                               ".                 [C:]         .|"
                                               ".                              .|");
    EXPECT_EQ(dialog.row(10)[26].colour, normal);
    EXPECT_EQ(dialog.row(11)[26].colour, status);
}

TEST_F(FileDialog, TakesATypedNameOfEightSmallLettersOrDigits) {
    // Backspace on the empty field does nothing, and S, P, the full stop, ä and / are refused. The
    // second backspace removes the x, and the 6 would be a ninth character, leaving ab_12345.
    terminal.type("\bSPa.ä/b_12x\b3456\n");
    EXPECT_EQ(choose(), home / "AB_12345.SAV");
    // An existing file is found whatever its case and returned under its real name; an empty name
    // chooses nothing.
    terminal.type("zuletzt\n");
    EXPECT_EQ(choose(), home / "zuletzt.sav");
    terminal.type("\n");
    EXPECT_EQ(choose(), std::nullopt);
}

TEST_F(FileDialog, OpensTheRealFileBehindAShortName) {
    terminal.press(Key::Down, 2);
    terminal.press(Key::Enter);
    EXPECT_EQ(choose(), home / "Ein langer Name.SAV");

    // Two tabs reach the folder list, where a capital P moves down like the arrow key, from ".."
    // to the long folder. Left then goes to the files inside it.
    terminal.type("\t\tP\n");
    terminal.press(Key::Left);
    terminal.press(Key::Enter);
    EXPECT_EQ(choose(), home / "Ordner für Spielstände/tief.sav");
    // A path too long for its 26 columns shows its end.
    EXPECT_EQ(textIn(dialog, {27, 7, 52, 7}), "ELE\\ORDNER FÜR SPIELSTÄNDE|");
}

TEST_F(FileDialog, StaysOpenAtADriveThatCannotBeEntered) {
    // Three steps down from ".." reach drive A. It cannot be entered, so Tab goes on to the name
    // field and the file is still named in the old folder.
    terminal.type("\t\tPPP\n\tx\n");
    EXPECT_EQ(choose(), home / "X.SAV");
}

TEST_F(FileDialog, ClimbsToTheRoot) {
    terminal.type("\t\t");
    // The root is one of the path's elements, so /a/b/Spiele has four and needs three steps up.
    terminal.press(Key::Enter, static_cast<int>(std::distance(home.begin(), home.end())) - 1);
    terminal.type("\tkvz_test\n");
    EXPECT_EQ(choose(), "/KVZ_TEST.SAV");
    EXPECT_THAT(textIn(dialog, {27, 7, 52, 7}), testing::StartsWith("C:\\ "));
}

TEST_F(FileDialog, ScrollsThroughAtMostFortyFiles) {
    for (int number = 10; number < 60; ++number)
        std::ofstream(home / (std::to_string(number) + ".sav"));
    // Only the first forty names in order are listed, 10 to 49. Down stops at 49, and eight steps
    // up mark 41, which scrolls the eight visible rows by one.
    terminal.press(Key::Down, 60);
    terminal.press(Key::Up, 8);
    terminal.press(Key::Enter);
    EXPECT_EQ(choose(), home / "41.sav");
    EXPECT_EQ(textIn(dialog, {28, 10, 29, 17}), "41|42|43|44|45|46|47|48|");
}

} // namespace
} // namespace kvz
