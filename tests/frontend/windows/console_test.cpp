// The console in the main window: typing, waiting, and what it looks like.
#include "tests/frontend/windows/window.hpp"

#include "tests/support/address_sanitizer.hpp"
#include "tests/support/resource_limits.hpp"

#include <QClipboard>
#include <QTest>
#include <QTextBlock>

namespace orvel {
namespace {

using ConsoleWindow = Window;

TEST_F(ConsoleWindow, StartsEmptyWithTheDefaultLook) {
    launch();
    EXPECT_EQ(window->windowTitle(), "Orvel");
    // QFontInfo names the font that was really found, where font() would merely repeat what was
    // asked for, so a missing font shows up here.
    EXPECT_EQ(QFontInfo(console().font()).family(), "Zintel");
    // The window is two cells wider than the 70 columns that sizePanel reports.
    EXPECT_EQ(window->width(), console().cell().width() * 72);
    EXPECT_EQ(console().visibleRows(), 28);
    EXPECT_EQ(label("hintPanel"), "F1:Hilfe");
    EXPECT_EQ(label("sizePanel"), "70 x 28");
    for (const char* item : {"file_save", "file_script", "file_new"})
        EXPECT_FALSE(enabled(item)) << item;

    // Without a story there is no prompt, and what is typed leaves no trace.
    enter("hallo");
    EXPECT_EQ(shown(), "");
    press(Qt::Key_Insert);
    EXPECT_EQ(label("insertPanel"), "Einfg");
}

// The story fills memory by itself here, with no wait in between, so the failure strikes in the
// middle of a statement and is reported with file and line.
TEST_F(ConsoleWindow, RunningOutOfMemoryHaltsTheStoryAndTheWindowGoesOn) {
#ifdef ORVEL_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer ends the program when memory runs out";
#endif
    // Doubling "x" 25 times gives 2^25 characters, 32 MiB. The second loop builds a longer new
    // string for each entry, so the tenth would bring the array past 300 MiB. Appending i makes
    // the strings differ, which keeps them from sharing storage.
    launchDoing(R"(string stueck = "x"; int i; string haufen[100000];
        for (i = 0; i < 25; i = i + 1) { stueck = stueck + stueck; }
        for (i = 0; i < 100000; i = i + 1) { haufen[i] = stueck + i; })");
    {
        // The braces end the limit before the checks, which need memory themselves. rlim_t{300}
        // makes the shift happen in that wide type.
        const AddressSpaceLimit limit(rlim_t{300} << 20);
        enter("tu");
    }
    EXPECT_THAT(shown(), testing::EndsWith(">tu\nhaus.orvel Zeile 13 nicht genügend Speicher"));
    EXPECT_EQ(window->windowTitle(), "Orvel");
    EXPECT_FALSE(enabled("file_save"));

    // Opening the same story again and playing a move shows that the halted one has not left the
    // window short of memory.
    choose("file_open", {naming("haus.orvel")});
    enter("warte");
    EXPECT_THAT(shown(), testing::EndsWith(">warte\nZeit vergeht.\n\n>"));
}

// Here the memory runs out in the save, while onAction waits in getKey. The message carries no
// file and line, unlike the one for a failing statement, and "Taste? " is not printed because the
// waiting function is left.
TEST_F(ConsoleWindow, RunningOutOfMemoryWhileStoryCodeWaitsLeavesThatCodeFirst) {
#ifdef ORVEL_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer ends the program when memory runs out";
#endif
    // What a saved game holds must be the story's and not a function's.
    launch(folder.write("haus.orvel", R"(verb("tu", tu, 0);
        string haufen[40];
        class stube { string StatusLine() { return("Stube"); } }
        class ich { moveto(stube); int onAction(string aktion) { fuelle(); write("Taste? " + getKey); return(1); } }
        void fuelle() {
            string stueck = "x"; int i;
            for (i = 0; i < 24; i = i + 1) { stueck = stueck + stueck; }
            for (i = 0; i < 40; i = i + 1) { haufen[i] = stueck; }
        }
        void main() { setPlayer(ich); })"));
    folder.write("spiel.memo", "alt");
    // The answers are set up before Ctrl+S, since both dialogs open while that key press is being
    // handled. The array stands outside the functions: 40 entries of 2^24 characters come to 640
    // MiB when written out in full, more than twice the limit.
    const Step savingDuringTheWait = [this] {
        meanwhile({naming("spiel"),
                   expectingMessage("Die Datei spiel.memo gibt es schon. Überschreiben?", Button::Yes)});
        press(Qt::Key_S, Qt::ControlModifier);
    };
    {
        const AddressSpaceLimit limit(rlim_t{300} << 20);
        enter("tu", {savingDuringTheWait});
    }
    EXPECT_EQ(shown(), ">tu\nFehler: nicht genügend Speicher");
    // Overwriting was agreed to, yet the old file has to survive a save that fails.
    EXPECT_EQ(folder.read("spiel.memo"), "alt");
}

TEST_F(ConsoleWindow, PlaysWhatIsTyped) {
    launchDoing("");
    EXPECT_EQ(window->windowTitle(), "haus.orvel");
    // Left and Backspace take the x out of "artxe", Home and W put the w in front, Return plays
    // "warte" and Up fetches it back for the next prompt.
    type("artxe");
    for (const int key :
         {Qt::Key_Left, Qt::Key_Backspace, Qt::Key_Home, Qt::Key_W, Qt::Key_Return, Qt::Key_Up})
        press(key);
    // The question mark and the euro sign are refused, the umlaut is kept.
    type(" Tür?€");
    // A letter composed with a dead key arrives as an input method event and not as a key press,
    // so it takes its own way into the line.
    QInputMethodEvent deadKey;
    deadKey.setCommitString("ä");
    QApplication::sendEvent(&console(), &deadKey);

    EXPECT_EQ(shown(), "Hallo.\n\n>warte\nZeit vergeht.\n\n>warte Türä");
    // 66 characters and the 5 of "0/1  " make 71, one more than the 70 columns.
    EXPECT_EQ(label("statusline"), QString(" Stube").leftJustified(66) + "0/1  ");
}

TEST_F(ConsoleWindow, NothingChangesPrintedTextOrMovesTheCaret) {
    launchDoing("");
    const int caret = console().textCursor().position();
    // Two rows above the prompt is "Hallo.", where a double click would normally select the word.
    const QPoint onText = console().cursorRect().center() - QPoint(0, 2 * console().cell().height());
    QTest::mouseDClick(console().viewport(), Qt::LeftButton, {}, onText);
    // A text edit of Qt may zoom when the wheel turns with Ctrl held; 120 is one notch. The size
    // must stay at 12 points.
    QWheelEvent zoom(onText, onText, {}, {0, 120}, {}, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(console().viewport(), &zoom);
    EXPECT_EQ(console().font().pointSizeF(), 12);
    // Select all, cut and undo would each reach text that is already printed.
    for (const int key : {Qt::Key_A, Qt::Key_X, Qt::Key_Z})
        press(key, Qt::ControlModifier);
    for (const int key : {Qt::Key_PageUp, Qt::Key_Left, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Tab})
        press(key);
    EXPECT_EQ(console().textCursor().position(), caret);
    EXPECT_FALSE(console().textCursor().hasSelection());

    // The angle brackets are dropped, and so is everything from the line break on; a paste must
    // not play a command by itself.
    QApplication::clipboard()->setText("<tür>\nzwei");
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(shown(), "Hallo.\n\n>tür");
}

TEST_F(ConsoleWindow, TheCaretIsACellInTheTextColour) {
    launchDoing("");
    const QImage picture = console().viewport()->grab().toImage();
    // The caret is as large as a cell. bottomRight() still lies inside it, so one pixel further
    // right has to show the background again.
    const QRect caret(console().cursorRect().topLeft(), console().cell());
    EXPECT_EQ(picture.pixelColor(caret.topLeft()), QColor(192, 192, 192));
    EXPECT_EQ(picture.pixelColor(caret.bottomRight()), QColor(192, 192, 192));
    EXPECT_EQ(picture.pixelColor(caret.bottomRight() + QPoint(1, 0)), QColor(0, 0, 128));
}

TEST_F(ConsoleWindow, PausesWhenWrappedLinesFillThePage) {
    std::string paragraph;
    // Numbers from 1000 on give words of equal length, 9 characters with the blank, so 7 fit into
    // 70 columns. The 200 words and the 500 characters after them fill 37 lines, more than the 28
    // rows in sight.
    for (int word = 0; word < 200; ++word)
        paragraph += "Wort" + std::to_string(1000 + word) + ' ';
    launchDoing("write(\"<u>" + paragraph + paragraph.substr(0, 500) + "</>^\");");

    enter("tu", {[&] {
                     EXPECT_EQ(lastLine(), "[Leertaste]");
                     // The command is still in the top row, so nothing has scrolled away unread.
                     EXPECT_TRUE(console().cursorForPosition({}).block().text().startsWith(">tu"));
                     EXPECT_FALSE(enabled("options_window"));
                     press(Qt::Key_Return);
                 },
                 pressing(Qt::Key_Space)});

    // The last block is the prompt and the one before it is empty. The paragraph must be in one
    // piece, with no remains of "[Leertaste]".
    const QTextBlock written = console().document()->lastBlock().previous().previous();
    EXPECT_EQ(written.text().toStdString(), paragraph + paragraph.substr(0, 500));
    for (const auto& run : written.textFormats())
        EXPECT_TRUE(run.format.fontUnderline());
    EXPECT_FALSE(console().textCursor().charFormat().fontUnderline());
}

TEST_F(ConsoleWindow, ShowsATextBoxUntilAKeyIsPressed) {
    launchDoing(R"(box("Hallo^^<b>Welt!");)");
    const auto& box = find<QLabel>("staticBox");
    // The longest line, "<b>Welt!", has 8 characters; with a blank on either side the box is 10
    // cells wide. The tag appears as plain text. The x that closes the box is used up and does not
    // turn up at the prompt.
    enter("tu", {[&] {
              EXPECT_TRUE(box.isVisible());
              EXPECT_EQ(box.text(), "\n Hallo \n   \n <b>Welt! ");
              EXPECT_EQ(box.width(), 10 * console().cell().width());
              EXPECT_EQ(box.x(), (console().width() - box.width()) / 2 - 4);
              type("x");
          }});
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(lastLine(), ">");
}

TEST_F(ConsoleWindow, MovesTheMarkOfATopicMenu) {
    launchDoing(R"(int n; n = menu(1, "Titel^Eins^Zwei"); write("Nummer " + n + "^");)");
    // Up from the first entry goes round to the last. Entries count from 1 and the title does not
    // count, hence "Nummer 2".
    enter("tu", {pressing(Qt::Key_Up), [&] {
                     EXPECT_EQ(console().toPlainText(), "\n Titel\n\n   Eins\n > Zwei\n");
                     EXPECT_EQ(console().textCursor().positionInBlock(), 2);
                     EXPECT_FALSE(enabled("file_open"));
                     press(Qt::Key_Return);
                 }});
    EXPECT_EQ(shown(), "Nummer 2\n\n>");
    EXPECT_TRUE(enabled("file_open"));
}

TEST_F(ConsoleWindow, TypingReachesTheConsoleAgainAfterMenusOpenedByTheirLetters) {
    launchDoing("");
    const auto pressInFront = [&](int key, Qt::KeyboardModifiers modifiers = {}) {
        // QTest delivers a key to the widget it is given, so an open menu has to be addressed
        // directly, as the keyboard would do.
        if (QWidget* menu = QApplication::activePopupWidget())
            QTest::keyClick(menu, static_cast<Qt::Key>(key), modifiers);
        else
            press(key, modifiers);
    };
    // A menu, and from the menu bar that it leaves behind another one; then away from both.
    pressInFront(Qt::Key_O, Qt::AltModifier);
    pressInFront(Qt::Key_Escape);
    pressInFront(Qt::Key_D, Qt::AltModifier);
    pressInFront(Qt::Key_Escape);
    pressInFront(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    type("warte");
    EXPECT_EQ(lastLine(), ">warte");
}

// Each of these statements leaves the story in a different state when the window closes. A wait
// that ignored the closing would keep enter() from returning.
TEST_F(ConsoleWindow, ClosingEndsEveryWait) {
    for (const char* statements : {R"(string s; s = getKey;)", R"(int n; n = menu(0, "a^b");)", "quit;"}) {
        launchDoing(statements);
        enter("tu", {[&] { window->close(); }});
        EXPECT_EQ(window->windowTitle(), "Orvel") << statements;
    }
}

TEST_F(ConsoleWindow, ClosingEndsAnEndlessLoop) {
    launchDoing("int n; while (1) { n++; }");
    // The loop reaches no wait in which a step could run, so the closing is queued beforehand. It
    // takes effect only if the running story lets events through.
    callLater(*window, [&] { window->close(); });
    enter("tu");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ConsoleWindow, AParagraphWithoutEndIsLaidOutInPiecesThatDoNotShow) {
    launch();
    console().clearText();
    // 1400 words of 5 characters are 7000 characters, 14 words to a line of 70 and so 100 lines.
    // The change of style inside each word must not disturb the wrapping.
    for (int word = 0; word < 1400; ++word) {
        console().append("Wo", TextStyle::Plain);
        console().append("rt ", TextStyle::Bold);
    }
    EXPECT_EQ(console().screenLines(), QStringList(100, QString("Wort ").repeated(14)));
    EXPECT_EQ(console().lineCount(), 100);
    // The paragraph is held in two blocks, though the lines above show no break where they meet.
    EXPECT_EQ(console().blockCount(), 2);

    // Another 21000 blanks offer no word to break after, and still the last block must stay short.
    for (int piece = 0; piece < 300; ++piece)
        console().append(QString(70, ' '), TextStyle::Plain);
    EXPECT_LT(console().document()->lastBlock().length(), 5000);
}

TEST_F(ConsoleWindow, TheOldestTextMakesRoom) {
    launch();
    const int linesBefore = console().lineCount();
    // Each line has 64 characters with its line break and fits one row; together they are 576000
    // characters.
    for (int line = 0; line < 9000; ++line)
        console().append(QString::number(line).leftJustified(63, '.') + '\n', TextStyle::Plain);

    // The count goes on over lines that have been dropped.
    EXPECT_EQ(console().lineCount() - linesBefore, 9000);
    // Old text goes in small portions: less than one percent of the permitted length may be
    // missing.
    EXPECT_THAT(console().toPlainText().size(),
                testing::AllOf(testing::Le(maxTextLength), testing::Gt(maxTextLength * 0.99)));
    EXPECT_TRUE(lastLine().startsWith("8999."));
    EXPECT_TRUE(console().viewport()->rect().contains(console().cursorRect()));
}

} // namespace
} // namespace orvel
