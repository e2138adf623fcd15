// The menu "Datei", dropped files and the transcript.
#include "tests/frontend/windows/window.hpp"

#include "frontend/form_script.hpp"
#include "frontend/platform/text.hpp"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>

namespace orvel {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

class FileMenu : public Window {
protected:
    /// Fills in the printer dialog: the last printer on its list is the PDF file.
    Step choosingPdf(const Path& file) {
        // The step runs after this function has returned, so it holds its own copy of the path.
        return [this, file] {
            auto& printers = find<QComboBox>("printers");
            printers.setCurrentIndex(printers.count() - 1);
            find<QLineEdit>("filename").setText(pathToQt(file));
            click(Button::Ok);
        };
    }

    // Reads druck.pdf back with the program pdftotext, where "-" sends the text to standard
    // output. If the program cannot be started the result is empty, and the expectations on it
    // fail.
    std::string printedText() const {
        QProcess reader;
        reader.start("pdftotext", {pathToQt(folder / "druck.pdf"), "-"});
        reader.waitForFinished(-1);
        return reader.readAll().toStdString();
    }
};

TEST_F(FileMenu, OpensAStoryAndRemembersIt) {
    launch();
    // The dot in the folder's name must not pass for the start of the extension, and the capitals
    // of .ORVEL must not matter.
    writeStory("", "Spiele.neu/Tür&Tor.ORVEL");
    choose("file_open", {naming("Spiele.neu/Tür&Tor.ORVEL")});
    EXPECT_EQ(shown(), "Hallo.\n\n>");

    launch();
    EXPECT_TRUE(enabled("file_new"));
    // In the text of an action a single & marks the shortcut letter, so the one in the name is
    // doubled. The window title shows it once.
    EXPECT_EQ(find<QAction>("file_file1").text(), "tür&&tor.orvel");
    EXPECT_FALSE(find<QAction>("file_file2").isVisible());
    choose("file_file1");
    EXPECT_EQ(window->windowTitle(), "tür&tor.orvel");
}

TEST_F(FileMenu, StartsADroppedStoryUnlessAKeyIsAwaited) {
    launch();
    meanwhile({expectingMessage("Dieser Dateityp kann mit Orvel nicht geöffnet werden.")});
    // The folder is called a.orvel, but the file in it decides, and that is a picture.
    drop(folder.write("a.orvel/bild.png", ""));
    drop(writeStory(R"(box("Warte");)", "Groß/HAUS.ORV"));
    EXPECT_EQ(window->windowTitle(), "haus.orv");

    // The box is waiting for a key when the second story is dropped, so the drop has no effect and
    // the space bar still goes to the box.
    enter("tu", {[&] { drop(writeStory("", "anderes.orvel")); }, pressing(Qt::Key_Space)});
    EXPECT_EQ(window->windowTitle(), "haus.orv");
}

TEST_F(FileMenu, SavesIntoTheChosenFolderAndRestores) {
    launchDoing("");
    enter("warte");
    folder.write("Stände/eins.memo", "alt");
    // The name is put into small letters and given its extension before the check, so "Eins" meets
    // the existing eins.memo and the question comes up.
    meanwhile({naming("Stände/Eins"),
               expectingMessage("Die Datei eins.memo gibt es schon. Überschreiben?", Button::Yes)});
    press(Qt::Key_S, Qt::ControlModifier);

    // The window starts without a story, so the saved game has to lead back to its own. The status
    // line then shows the one move again.
    launch();
    meanwhile({naming("Stände/eins")});
    press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(shown(), "Ok\n\n>");
    EXPECT_THAT(label("statusline").toStdString(), EndsWith("0/1  "));
}

TEST_F(FileMenu, StaysOpenUntilTheQuestionAboutSavingIsSettled) {
    launchDoing("");
    enter("warte.warte");
    const auto answering = [](Button button) { return expectingMessage("Spielstand speichern?", button); };
    // Three ways through the same question: aborting keeps the window open, agreeing but
    // cancelling the file dialog does too, and only a save that is carried out lets it close.
    choose("file_exit", {answering(Button::Abort)});
    choose("file_exit", {answering(Button::Yes), clicking(Button::Cancel)});
    EXPECT_TRUE(window->isVisible());
    choose("file_exit", {answering(Button::Yes), naming("stand")});
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(exists(folder / "stand.memo"));
}

TEST_F(FileMenu, PlaysAScript) {
    launchDoing(R"(write("Getan.^");)");
    // The script is found without its extension, "Warte" is played in small letters, and the last
    // line counts although no line break ends it.
    folder.write("weg.txt", "Warte\ntu");
    choose("file_script", {naming("weg")});
    EXPECT_THAT(shown(), testing::ContainsRegex(">\\*\\*\\* weg.txt \\*\\*\\* .*>warte.*>tu\nGetan"));
}

TEST_F(FileMenu, ExportsTheLinesAsTheyAreShown) {
    const std::string longWord(68, 'x');
    // 68 letters, a blank and "Tür" are 72 characters, so the console breaks the line after the
    // blank. The export turns that into a real line break and keeps the blank.
    launchDoing("write(\"" + longWord + " Tür^\");");
    enter("tu");
    folder.write("a.b/text.txt", "alt");
    const QString question = "Die Datei text.txt gibt es schon. Überschreiben?";
    // The extension .log gives way to .txt, while the dot in the folder's name is left alone.
    // Answering No keeps the old file.
    choose("file_export", {naming("a.b/text.log"), expectingMessage(question, Button::No)});
    EXPECT_EQ(folder.read("a.b/text.txt"), "alt");

    // The name offered comes from the story, haus.orvel.
    choose("file_export", {clicking(Button::Save)});
    EXPECT_EQ(folder.read("haus.txt"), "Hallo.\r\n\r\n>tu\r\n" + longWord + " \r\nTür\r\n\r\n>\r\n");
    // No file can be created in /proc, whatever rights the user has.
    choose("file_export", {naming("/proc/text"), expectingMessage("Datei kann nicht geschrieben werden")});
}

TEST_F(FileMenu, PrintsTheConsole) {
    // These 67 characters fit into the 70 columns of the console, but on paper the line breaks
    // after 64.
    launchDoing("write(\"" + std::string(64, 'x') + "Tür^\");");
    enter("tu");
    choose("file_setupPrinter", {choosingPdf(folder / "druck.pdf")});
    choose("file_print");
    EXPECT_THAT(printedText(), HasSubstr(std::string(64, 'x') + "\nTür"));

    remove(folder / "druck.pdf");
    // A folder in the file's place makes printing fail, whatever rights the user has.
    create_directory(folder / "druck.pdf");
    choose("file_print", {expectingMessage("Der Text kann nicht gedruckt werden")});
}

TEST_F(FileMenu, TheTranscriptKeepsWhatTheConsoleLost) {
    // A menu clears the console, which loses "Hallo." and the command. With its single entry it
    // needs no key, so the story runs on to "Später." at once.
    launchDoing(R"(int n; n = menu(0, "Einzig"); write("Später.^");)");
    choose("file_setupPrinter", {choosingPdf(folder / "druck.pdf")});
    enter("tu");
    // Copying and printing come before the clearing, as they take the whole transcript. Saving
    // writes what the console shows, so that file begins at "Später.".
    choose("options_script", {[&] {
               choose("scriptSelect");
               choose("scriptCopy");
               choose("scriptPrint");
               choose("scriptSave", {naming("konsole")});
               choose("Loeschen");
               press(Qt::Key_Escape);
           }});
    const auto whole = testing::AllOf(HasSubstr("Hallo."), HasSubstr(">tu"), HasSubstr("Später."));
    EXPECT_THAT(QApplication::clipboard()->text().toStdString(), whole);
    EXPECT_THAT(printedText(), whole);
    EXPECT_EQ(folder.read("konsole.txt"), "Später.\r\n\r\n>\r\n");

    enter("warte");
    choose("options_script", {[&] {
               // The prompt was printed before the transcript was cleared, so the new text begins
               // with the command itself.
               EXPECT_EQ(find<QPlainTextEdit>("RichEdit").toPlainText(), "warte\nZeit vergeht.\n\n>");
               press(Qt::Key_Escape);
           }});
}

TEST_F(FileMenu, TheTranscriptDropsItsOldestTextAndOpensAtItsNewest) {
    launch();
    auto& transcript = find<TscriptForm>("");
    // Lines that wrap, so that where the end lies depends on the width of the window.
    std::string paragraph;
    for (int word = 0; word < 30; ++word)
        paragraph += "Wort ";
    // 4000 lines of 151 characters are 604000, well over what is kept. The length must then be
    // exactly maxTextLength, where the console is allowed to fall a little short.
    for (int line = 0; line < 4000; ++line)
        transcript.addText(paragraph + '\n');
    transcript.addText("Ende");
    choose("options_script", {[&] {
               const auto& edit = find<QPlainTextEdit>("RichEdit");
               const QString text = edit.toPlainText();
               EXPECT_EQ(text.size(), maxTextLength);
               EXPECT_TRUE(text.endsWith("Ende"));
               EXPECT_TRUE(edit.viewport()->rect().contains(edit.cursorRect()))
                   << "it opens at its newest text";
               press(Qt::Key_Escape);
           }});
}

} // namespace
} // namespace orvel
