// The three settings dialogs, and what is left of them after a restart.
#include "tests/frontend/windows/window.hpp"

#include "frontend/platform/number_edit.hpp"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace orvel {
namespace {

using testing::HasSubstr;

class SettingsDialogs : public Window {
protected:
    // Picks a colour for one row of the list. The answer is prepared before the click, because the
    // click does not return until the colour dialog is closed. That dialog lies over the settings
    // and is therefore the active modal widget.
    void changeColour(int item, const QColor& colour) {
        find<QListWidget>("ListBox").setCurrentRow(item);
        meanwhile({[colour] {
            qobject_cast<QColorDialog*>(QApplication::activeModalWidget())->setCurrentColor(colour);
            click(Button::Ok);
        }});
        find<QPushButton>("bEdit").click();
    }

    // Replaces the whole content through the keyboard, so the control's own checks on typing
    // apply. An empty text leaves the control empty.
    void overtype(const char* control, const QString& text) {
        find<QWidget>(control).setFocus();
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Delete);
        type(text);
    }

    // Reads the colour from the palette and not from the screen.
    QColor background(const char* control) const { return find<QWidget>(control).palette().window().color(); }
};

TEST_F(SettingsDialogs, TheDisplayChangesAtOnceAndForGood) {
    launchDoing("");
    // Half a command stands at the prompt while the look changes. The "te" entered later completes
    // it to "warte", so the line typed so far must survive.
    type("war");
    meanwhile({[&] {
        changeColour(3, QColor(1, 2, 3));
        EXPECT_EQ(background("Panel"), QColor(1, 2, 3));
        EXPECT_EQ(find<QComboBox>("ComboBoxSize").count(), 3);
        find<QComboBox>("ComboBoxFont").setCurrentText("Lucida Console");
        // Another font keeps the chosen size.
        EXPECT_EQ(find<QComboBox>("ComboBoxSize").currentText(), "12");
        find<QComboBox>("ComboBoxSize").setCurrentText("10");
        // Both numbers are out of range: 250 columns become 200, and 10 rows become 15.
        overtype("SpinEditSpalten", "250");
        overtype("SpinEditZeilen", "10");
        click(Button::Ok);
    }});
    press(Qt::Key_D, Qt::ControlModifier);

    // 200 columns are wider than the screen: the window stops at its edge.
    const auto expectNewLook = [&] {
        EXPECT_EQ(label("sizePanel"), "200 x 15");
        EXPECT_EQ(window->width(), window->screen()->availableSize().width());
        EXPECT_EQ(console().visibleRows(), 15);
        EXPECT_EQ(console().font().pointSize(), 10);
        // Asks about the font really in use, which has to be fixed in width even where the chosen
        // one is not installed.
        EXPECT_TRUE(QFontInfo(console().font()).fixedPitch());
        EXPECT_EQ(background("textarea"), QColor(1, 2, 3));
    };
    expectNewLook();
    // The columns in sight, fewer than the 200 set, since the window cannot be that wide. Status
    // line and typing go by this number.
    const int columns = console().visibleColumns();
    EXPECT_EQ(label("statusline").size(), columns + 1);
    EXPECT_TRUE(console().viewport()->rect().contains(console().cursorRect()));
    enter("te");
    EXPECT_THAT(shown(), HasSubstr(">warte\nZeit vergeht."));
    // With the prompt this is one character more than a line holds.
    type(QString(columns, 'a'));
    EXPECT_EQ(lastLine().size(), columns);

    // The same look after a restart shows that it was written to the file.
    launch();
    expectNewLook();
}

TEST_F(SettingsDialogs, CancellingDiscardsAChosenColour) {
    launch();
    choose("options_window", {[&] {
               changeColour(1, Qt::red);
               click(Button::Cancel);
           }});
    // Both dialogs write the settings when accepted. Neither may bring back the red that was
    // cancelled.
    choose("options_keys", {clicking(Button::Ok)});
    choose("options_window", {clicking(Button::Ok)});
    EXPECT_THAT(ini(), HasSubstr("Colors=clblack,clsilver,clsilver,clnavy\r\n"));
}

// One unusable number keeps both old ones: the 40 rows are valid but are not taken either. The
// font size does not depend on them and is stored.
TEST_F(SettingsDialogs, AnEmptyNumberLeavesTheWindowSize) {
    launch();
    choose("options_window", {[&] {
                                  find<QComboBox>("ComboBoxSize").setCurrentText("9");
                                  overtype("SpinEditSpalten", "");
                                  overtype("SpinEditZeilen", "40");
                                  click(Button::Ok);
                              },
                              expectingMessage("Spalten und Zeilen müssen ganze Zahlen sein.")});
    EXPECT_THAT(ini(), HasSubstr("FontSize=9\r\nColMax=70\r\nRowMax=28\r\n"));
}

TEST_F(SettingsDialogs, AMaximisedWindowTakesItsSizeFromTheScreen) {
    launch();
    const QSize normal = window->size();
    // Serves both directions: the first run ticks the box, the second clears it. The field for the
    // rows is enabled exactly while the box is not ticked.
    const Step toggle = [&] {
        find<QCheckBox>("CheckBoxMax").click();
        EXPECT_NE(find<NumberEdit>("SpinEditZeilen").isEnabled(), find<QCheckBox>("CheckBoxMax").isChecked());
        click(Button::Ok);
    };
    choose("options_window", {toggle});
    const QSize area = window->screen()->availableSize();
    // Columns and rows are counted with a cell one pixel larger each way, rounded down. With a
    // cell of 8 pixels, a screen 800 wide would give 800 / 9 = 88 columns.
    const QSize cell = console().cell() + QSize(1, 1);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(label("sizePanel"),
              QString("%1 x %2").arg(area.width() / cell.width()).arg(area.height() / cell.height()));

    choose("options_window", {toggle});
    EXPECT_EQ(window->size(), normal);
}

TEST_F(SettingsDialogs, MoreRowsThanTheScreenHoldsLeaveThePromptAndThePageInSight) {
    // Written before the launch, which is when the settings are read.
    folder.write("config/OrvelInterpreter/orvel.ini", "RowMax=99");
    launchDoing(R"(int i; for (i = 0; i < 45; i++) { write("Zeile^"); })");
    EXPECT_EQ(label("sizePanel"), "70 x 99");
    EXPECT_LT(window->height(), window->screen()->availableSize().height());
    // 45 lines would not fill a page of 99 rows. The pause that the space bar ends comes because a
    // page is measured by the rows in sight.
    enter("tu", {pressing(Qt::Key_Space)});
}

TEST_F(SettingsDialogs, AFunctionKeyTypesItsText) {
    launchDoing("");
    choose("options_keys", {[&] {
               // The fields count from 0 and the keys from 1, so Edit4 belongs to F5 and Edit9 to
               // F10. The comma does not reach the prompt.
               overtype("Edit4", "Öffne, Tür");
               overtype("Edit9", QString(50, 'x'));
               click(Button::Ok);
           }});
    press(Qt::Key_F5);
    EXPECT_EQ(lastLine(), ">Öffne Tür");

    launchDoing("");
    // F2 adds nothing here. After the restart the text is in small letters, and two presses of F10
    // give 40 letters: of the 50 typed, 20 are kept.
    for (const int key : {Qt::Key_F2, Qt::Key_F5, Qt::Key_F10, Qt::Key_F10})
        press(key);
    EXPECT_EQ(lastLine(), ">öffne tür" + QString(40, 'x'));
}

TEST_F(SettingsDialogs, TheAutostartStoryYieldsToTheCommandLine) {
    launch();
    writeStory("", "Immer.orvel");
    // The button opens the file dialog, the second step answers it, and the third accepts the
    // settings.
    choose("options_Autostart",
           {[&] { find<QPushButton>("bSelect").click(); }, naming("Immer.orvel"), clicking(Button::Ok)});
    launch();
    EXPECT_EQ(window->windowTitle(), "immer.orvel");
    launchDoing("");
    EXPECT_EQ(window->windowTitle(), "haus.orvel");
}

TEST_F(SettingsDialogs, TroubleWithTheFileIsReportedAndLeavesAUsableWindow) {
    // A folder in the place of the settings file can be neither read nor written as a file, so
    // both messages can be provoked. In between, the default size has to hold.
    create_directories(folder / "config/OrvelInterpreter/orvel.ini");
    meanwhile({expectingMessage("orvel.ini kann nicht gelesen werden")});
    launchDoing("");
    EXPECT_EQ(label("sizePanel"), "70 x 28");
    EXPECT_EQ(shown(), "Hallo.\n\n>");
    choose("options_keys",
           {clicking(Button::Ok), expectingMessage("orvel.ini kann nicht geschrieben werden")});
}

} // namespace
} // namespace orvel
