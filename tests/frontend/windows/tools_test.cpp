// Pictures, the author's tools, the help and the about box.
#include "tests/frontend/windows/window.hpp"

#include "frontend/files/picture_pack.hpp"
#include "frontend/platform/jpeg.hpp"
#include "tests/support/resource_limits.hpp"

#include <QBuffer>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include <csignal>

namespace orvel {
namespace {

using testing::HasSubstr;

// Makes a JPEG of one colour in memory. Quality 100 keeps the colour close enough for the narrow
// bounds used on its pixels. QImage::save opens the buffer itself.
std::string jpegOf(QSize size, const QColor& colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QBuffer file;
    picture.save(&file, "JPEG", 100);
    return file.data().toStdString();
}

class Tools : public Window {
protected:
    QLabel& image() const { return find<QLabel>("Image"); }

    // Text of the help page that belongs to this window, or nothing if its help is not open. Only
    // direct children are searched, so the help of a dialog is not mistaken for that of the main
    // window.
    static QString helpPageOf(const QWidget& owner) {
        const auto* viewer = owner.findChild<QDialog*>("helpViewer", Qt::FindDirectChildrenOnly);
        return viewer && viewer->isVisible() ? viewer->findChild<QTextBrowser*>()->toPlainText() : "";
    }
};

TEST_F(Tools, APackedPictureShowsAtThreeSizes) {
    launch();
    folder.write("a<b.jpg", jpegOf({8, 8}, Qt::blue));
    folder.write("Rot.JPEG", jpegOf({400, 200}, Qt::red));
    // Quotes let the file dialog take two names at once. Pictures are numbered from 0, and the <
    // in the first name is printed as a question mark.
    choose("options_CryptBMP", {naming(R"("a<b.jpg" "Rot.JPEG")")});
    EXPECT_EQ(shown(), "2 Grafiken werden kopiert ...\n0 a?b.jpg\n1 Rot.JPEG\nOk");
    // The story haus.orvel looks for its pictures under its own name.
    rename(folder / "grafik.fg", folder / "haus.fg");

    // The first "tu" finds moves at 0 and opens picture 1, the red one. The next "tu" closes the
    // window again.
    launchDoing(R"(if (moves == 0) { openWin(1, "Röte"); } else { closeWin; })");
    EXPECT_FALSE(enabled("options_CryptBMP"));
    enter("tu");
    const QWidget& picture = *image().window();
    EXPECT_TRUE(picture.isVisible());
    EXPECT_EQ(picture.windowTitle(), "Röte");
    EXPECT_EQ(folder.read("temp.jpg"), folder.read("Rot.JPEG"));
    // The picture is 400 by 200, so the widths are a half, a quarter and the whole. Opposite
    // corners are checked to see that it fills the window at each size.
    for (const auto& [item, width] : {std::pair{"jpgHalf", 200}, {"jpgQuarter", 100}, {"jpgFull", 400}}) {
        choose(item);
        EXPECT_EQ(picture.size(), QSize(width, width / 2));
        EXPECT_GT(image().grab().toImage().pixelColor(width - 1, width / 2 - 1).red(), 250);
        EXPECT_LT(image().grab().toImage().pixelColor(0, 0).blue(), 5);
    }
    const auto staysOnTop = [&] {
        return picture.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    };
    choose("options_keys", {[&] {
               // The picture gives up its place on top while a dialog is open, as it could cover
               // it, and takes it back afterwards.
               EXPECT_FALSE(staysOnTop());
               click(Button::Cancel);
           }});
    EXPECT_TRUE(staysOnTop());
    // Typed into the picture's window, the command still reaches the story, which closes the
    // picture on this second move.
    QTest::keyClicks(image().window(), "tu\r");
    EXPECT_FALSE(picture.isVisible()) << "keys go on to the console";
}

TEST_F(Tools, ABadPictureLeavesTheWindowEmpty) {
    const std::string good = jpegOf({64, 64}, Qt::red);
    std::string huge = good;
    const std::string frameMarker{'\xFF', '\xC0'};
    // In a JPEG the height and width follow five bytes after the start of the frame marker, two
    // bytes each. "00" reads as 0x3030, so the picture claims 12336 by 12336 pixels that its data
    // cannot fill.
    huge.replace(huge.find(frameMarker) + 5, 4, "0000");
    for (const std::string& bad : {std::string(), good.substr(0, good.size() - 20), huge})
        EXPECT_TRUE(decodeJpeg(bad, JpegScale::Full).isNull());

    // The second entry is no picture. It must replace the good one with an empty window, and the
    // story must go on to its prompt.
    folder.write("haus.fg", packPictures({good, "kein Bild"}));
    launchDoing(R"(openWin(0, "Gut"); openWin(1, "Leer");)");
    enter("tu");
    EXPECT_EQ(image().window()->windowTitle(), "Leer");
    EXPECT_TRUE(image().pixmap().isNull());
    EXPECT_EQ(lastLine(), ">");
}

TEST_F(Tools, AWriteThatFailsMidwayIsReportedAndLeavesTheEarlierFiles) {
    launch();
    const std::string settings = ini();
    // These files are written before the limit applies. Each is the target of one of the writes
    // below.
    for (const char* file : {"grafik.fg", "grafik.orvel", "text.txt", "t_a.txt"})
        folder.write(file, "alt");
    folder.write("lang.jpg", std::string(100, 'x'));
    folder.write("kurz.jpg", "x");
    folder.write("a.orvel", '"' + std::string(100, 'x') + '"');
    {
        // Going over the file size limit normally ends the program with this signal. Ignored, it
        // lets the write fail with an error that can be reported.
        std::signal(SIGXFSZ, SIG_IGN);
        const FileSizeLimit limit(20);
        // With the short picture it is the list that does not fit.
        for (const char* picture : {"lang.jpg", "kurz.jpg"})
            choose("options_CryptBMP",
                   {naming(picture), expectingMessage("Grafikdatei kann nicht geschrieben werden")});
        EXPECT_EQ(shown(), "");
        choose("options_keys",
               {clicking(Button::Ok), expectingMessage("orvel.ini kann nicht geschrieben werden")});
        choose("options_extractText",
               {naming("a.orvel"), expectingMessage("Die Datei a.orvel kann nicht geöffnet werden!")});
        // The export needs more than 20 bytes to fail, and the console was empty.
        console().append(QString(100, 'x'), TextStyle::Plain);
        choose("file_export", {naming("text"), clicking(Button::Yes),
                               expectingMessage("Datei kann nicht geschrieben werden")});
    }
    EXPECT_EQ(ini(), settings);
    // Writing straight into these files would have cut them short. With the short picture the pack
    // itself fits, yet grafik.fg must still be the old one when the list fails.
    for (const char* file : {"grafik.fg", "grafik.orvel", "text.txt", "t_a.txt"})
        EXPECT_EQ(folder.read(file), "alt") << file;
}

TEST_F(Tools, ACompiledStoryOpensWithoutItsSource) {
    launch();
    const Path source = writeStory(R"(write("Geheim.^");)");
    choose("options_compress", {naming("haus.orvel")});
    EXPECT_THAT(shown(), HasSubstr("Compiliere haus.orvel"));
    // Without the source, the text "Geheim." can come only from haus.data.
    remove(source);
    choose("file_open", {naming("haus.data")});
    enter("tu");
    EXPECT_THAT(shown(), HasSubstr("Geheim."));
    EXPECT_FALSE(enabled("options_compress"));
}

TEST_F(Tools, ExtractsTheTextsOfASource) {
    launch();
    folder.write("Haus.ORV", R"(write("Tür");)");
    choose("options_extractText",
           {naming("Haus.ORV"),
            expectingMessage("Text der Quelldatei wurde in der Datei t_haus.txt gespeichert.")});
    // The name is t_ and the source's name in small letters. Just the text between the quotes is
    // extracted.
    EXPECT_EQ(folder.read("t_haus.txt"), "Tür\r\n");

    remove(folder / "t_haus.txt");
    // A folder where the text file belongs keeps it from being opened.
    create_directory(folder / "t_haus.txt");
    choose("options_extractText",
           {naming("Haus.ORV"), expectingMessage("Die Datei haus.orv kann nicht geöffnet werden!")});
    folder.write("x.orv/Notiz.md", "");
    // The folder ends in .orv, but the extension of the file decides.
    choose("options_extractText",
           {naming("x.orv/Notiz.md"), expectingMessage("Die Datei notiz.md ist keine Quelltextdatei")});
}

TEST_F(Tools, TheInspectorEvaluatesWhereTheStoryStands) {
    launchDoing(R"(int a; string leer; a = 41; leer = ""; inspect; write("Weiter.^");)");
    // Types into the inspector, which has the focus while the story is halted, and reads the
    // result.
    const auto valueOf = [&](const QString& expression) {
        enter(expression);
        return find<QPlainTextEdit>("value").toPlainText();
    };
    enter("tu", {[&] {
              EXPECT_EQ(find<QPlainTextEdit>("infoMemo").toPlainText(), "haus.orvel Zeile:11 Funktion:tu");
              EXPECT_EQ(valueOf(""), "");
              // The expression works on the story's own variable: a++ gives the old 41 and leaves
              // 42. Reading a twice shows that looking does not change it.
              EXPECT_EQ(valueOf("a++"), "41");
              EXPECT_EQ(valueOf("a"), "42");
              EXPECT_EQ(valueOf("a"), "42");
              EXPECT_EQ(valueOf("leer"), "undefiniert");
              EXPECT_EQ(valueOf("unbekannt"), "ungültiger Ausdruck");
              EXPECT_EQ(valueOf("a+)("), "ungültiger Ausdruck");
              // Of the seven inputs, four are in the list.
              EXPECT_EQ(find<QComboBox>("ComboBox").count(), 4);
              click(Button::Ok);
          }});
    EXPECT_THAT(shown(), testing::EndsWith("Weiter.\n\n>"));

    // Cancelling ends the story where it stands, so "Weiter." is not printed.
    enter("tu", {clicking(Button::Cancel)});
    EXPECT_THAT(shown(), testing::EndsWith(">tu"));
    EXPECT_EQ(window->windowTitle(), "Orvel");
}

TEST_F(Tools, TheInspectorCallsFunctionsThatWaitOrInspect) {
    // The statements are put inside the body of tu. The first brace closes it, and the body of
    // frage is closed by the brace meant for tu.
    launchDoing("inspect; } string frage() { inspect; return(getKey); ");
    const QPlainTextEdit& value = find<QPlainTextEdit>("value");
    enter("tu", {[&] {
              // One key is enough: the inspect inside frage opens no second inspector to be
              // answered, and getKey takes the x.
              enter("frage()", {pressing(Qt::Key_X)});
              EXPECT_EQ(value.toPlainText(), "x");
              EXPECT_TRUE(value.isVisible());
              enter("unbekannt");
              // Closing the window here has to end three things inside one another: the wait for a
              // key, the inspector and the story.
              enter("frage()", {[&] { window->close(); }});
          }});
    EXPECT_FALSE(value.isVisible());
    EXPECT_THAT(shown(), testing::EndsWith(">tu"));
    EXPECT_EQ(window->windowTitle(), "Orvel");
}

TEST_F(Tools, F1OpensTheHelpAtTheTopicOfEachDialog) {
    launch();
    for (const auto& dialog : {std::pair{"options_window", "Darstellung"},
                               {"options_script", "Spielverlauf"},
                               {"options_keys", "F-Tasten"},
                               {"options_Autostart", "Autostart"}})
        choose(dialog.first, {[&] {
                   press(Qt::Key_F1);
                   // The first line of the page is its heading. The help must belong to the open
                   // dialog, since a modal dialog blocks the other windows.
                   EXPECT_EQ(helpPageOf(*QApplication::activeModalWidget()).section('\n', 0, 0),
                             dialog.second);
                   press(Qt::Key_Escape);
               }});
}

TEST_F(Tools, TheHelpIndexLeadsToEveryMenuItem) {
    launch();
    press(Qt::Key_F1);
    EXPECT_TRUE(helpPageOf(*window).startsWith("Willkommen"));

    auto& index = find<QListWidget>("index");
    for (const QAction* title : window->menuBar()->actions()) {
        for (const QAction* item : title->menu()->actions()) {
            const QString caption = item->text().remove('&');
            // Separators have no text and need no help.
            if (caption.isEmpty())
                continue;
            // value(0) gives a null pointer when nothing matches, which leaves no current item. A
            // menu item without an entry in the index then fails the check below instead of
            // crashing it.
            index.setCurrentItem(index.findItems(caption, Qt::MatchExactly).value(0));
            EXPECT_TRUE(index.currentItem() && helpPageOf(*window).contains(caption))
                << caption.toStdString();
        }
    }
}

TEST_F(Tools, TheAboutBoxUnderlinesTheLinkUnderTheMouse) {
    launch();
    choose("help_info", {[&] {
               EXPECT_EQ(label("LabelVersion"), "Version 2.0");
               auto& link = find<QLabel>("LabelEMail");
               // The events are sent by hand, so the result does not depend on where the real
               // mouse is.
               QEnterEvent arrival({}, {}, {});
               QApplication::sendEvent(&link, &arrival);
               EXPECT_TRUE(link.font().underline());
               QEvent departure(QEvent::Leave);
               QApplication::sendEvent(&link, &departure);
               EXPECT_FALSE(link.font().underline());
               click(Button::Ok);
           }});
}

} // namespace
} // namespace orvel
