/*
 * Lets the player choose colours, font and window size, with a sample that follows the choice.
 * SetValues must be called before each showing; it copies the settings and fills the controls from
 * the copy. Colour changes go into that copy at once, whereas font and size stay in their controls
 * until GetValues collects everything. Nothing reaches the caller's settings before that call, so
 * a cancelled dialog needs no undoing.
 */
#include "frontend/form_window.hpp"

#include "frontend/platform/fonts.hpp"
#include "frontend/platform/number_edit.hpp"
#include "frontend/platform/widgets.hpp"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace orvel {
namespace {

// The position of a face is also its row in FontSizeTable and its index in ComboBoxFont, so the
// tables must be kept in the same order.
constexpr std::array FontFaceTable{screenFace, "Courier New", "Lucida Console"};

/// For each face; 0 is no size.
constexpr std::array<std::array<int, 5>, FontFaceTable.size()> FontSizeTable{{
    {9, 12, 14},
    {9, 10, 11, 12, 14},
    {9, 10, 11, 12, 14},
}};

/// Selects the item with that text in any letter case, or else the first.
void select(QComboBox& list, const QString& text) {
    // findText gives -1 for a text that is not in the list, and max turns this into 0, the first
    // item.
    list.setCurrentIndex(std::max(0, list.findText(text, Qt::MatchFixedString)));
}

} // namespace

// All controls are made in the initialiser list, because the functions that build the groups
// already use them.
TFormWindow::TFormWindow(QWidget* parent)
    : QDialog(parent), ListBox(make<QListWidget>("ListBox")), Panel(make<QLabel>("Panel", "Text")),
      ComboBoxFont(make<QComboBox>("ComboBoxFont")), ComboBoxSize(make<QComboBox>("ComboBoxSize")),
      SpinEditSpalten(make<NumberEdit>("SpinEditSpalten", columnRange.lowest, columnRange.highest)),
      SpinEditZeilen(make<NumberEdit>("SpinEditZeilen", rowRange.lowest, rowRange.highest)),
      CheckBoxMax(make<QCheckBox>("CheckBoxMax", "Fenster maximieren")) {
    setWindowTitle("Darstellung");
    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(makeColourGroup(), 0, 0, 1, 2);
    layout->addWidget(makeFontGroup(), 1, 0);
    layout->addWidget(makeSizeGroup(), 1, 1);
    layout->addWidget(makeOkCancel(*this), 2, 0, 1, 2);
}

// edited_ must be set first, since ListBoxClick and ListFontSizes read it.
void TFormWindow::SetValues(const DisplaySettings& settings) {
    edited_ = settings;
    ListBox->setCurrentRow(DisplaySettings::StatusText);
    ListBoxClick();
    select(*ComboBoxFont, QString::fromStdString(settings.FFontName));
    // Called explicitly because the font list signals only a change. If the face is the one
    // already selected, as the first is on a new dialog, no signal comes and the sizes would not
    // be listed.
    ListFontSizes();
    // For a maximised window the fields keep the numbers they had, at first those set in
    // makeSizeGroup.
    if (!settings.FMaximize) {
        SpinEditSpalten->setValue(settings.FColMax);
        SpinEditZeilen->setValue(settings.FRowMax);
    }
    CheckBoxMax->setChecked(settings.FMaximize);
}

bool TFormWindow::GetValues(DisplaySettings& settings) {
    settings.FColors = edited_.FColors;
    settings.FFontName = ComboBoxFont->currentText().toStdString();
    settings.FFontSize = ComboBoxSize->currentText().toInt();

    const std::optional<int> columns = SpinEditSpalten->number();
    const std::optional<int> rows = SpinEditZeilen->number();
    // Colours and font have been stored by now, but none of the three size values, so columns and
    // rows never change singly.
    if (!columns || !rows)
        return false;
    settings.FColMax = *columns;
    settings.FRowMax = *rows;
    settings.FMaximize = CheckBoxMax->isChecked();
    return true;
}

QWidget* TFormWindow::makeColourGroup() {
    // The row number serves as the index into FColors, so these entries must stand in the order of
    // the colours there.
    ListBox->addItems(
        {"Statuszeile Text", "Statuszeile Hintergrund", "Eingabebereich Text", "Eingabebereich Hintergrund"});
    ListBox->setCurrentRow(DisplaySettings::StatusText);
    // Room for the four entries and two rows to spare: six times the height of the first row.
    ListBox->setFixedHeight(ListBox->sizeHintForRow(0) * (ListBox->count() + 2));
    connect(ListBox, &QListWidget::currentRowChanged, this, [this] { ListBoxClick(); });

    Panel->setAlignment(Qt::AlignCenter);
    Panel->setFrameShape(QFrame::StyledPanel);
    Panel->setMinimumWidth(120);

    auto* bEdit = make<QPushButton>("bEdit", "Ändern");
    // Otherwise Enter could press this button instead of the dialog's default one.
    bEdit->setAutoDefault(false);
    connect(bEdit, &QPushButton::clicked, this, [this] { bEditClick(); });

    auto* group = new QGroupBox("Farben");
    auto* layout = new QGridLayout(group);
    layout->addWidget(ListBox, 0, 0, 2, 1);
    layout->addWidget(Panel, 0, 1);
    layout->addWidget(bEdit, 1, 1);
    return group;
}

QWidget* TFormWindow::makeFontGroup() {
    for (const char* face : FontFaceTable)
        ComboBoxFont->addItem(face);
    // Connected after the list is filled, as the first item added becomes the current one and
    // would signal a change.
    connect(ComboBoxFont, &QComboBox::currentIndexChanged, this, [this] { ListFontSizes(); });
    connect(ComboBoxSize, &QComboBox::currentTextChanged, this, [this](const QString& size) {
        // Clearing the size list signals an empty text, which toInt would turn into a font size of
        // 0.
        if (!size.isEmpty())
            Panel->setFont(fixedFont(ComboBoxFont->currentText(), size.toInt()));
    });

    auto* group = new QGroupBox("Schrift");
    auto* layout = new QFormLayout(group);
    layout->addRow("Font:", ComboBoxFont);
    layout->addRow("Größe:", ComboBoxSize);
    return group;
}

QWidget* TFormWindow::makeSizeGroup() {
    // Gives the fields valid numbers even if the first settings shown are those of a maximised
    // window.
    SpinEditSpalten->setValue(edited_.FColMax);
    SpinEditZeilen->setValue(edited_.FRowMax);
    connect(CheckBoxMax, &QCheckBox::toggled, this, [this] { CheckBoxMaxClick(); });

    auto* group = new QGroupBox("Fenstergröße");
    auto* layout = new QFormLayout(group);
    layout->addRow("Spalten:", SpinEditSpalten);
    layout->addRow("Zeilen:", SpinEditZeilen);
    layout->addRow(CheckBoxMax);
    return group;
}

// Looks for the size that SetValues brought, not one picked since. With 10 and the face
// screenFace, whose sizes are 9, 12 and 14, the search fails and 9 is selected; going back to
// "Courier New" selects 10 again.
void TFormWindow::ListFontSizes() {
    ComboBoxSize->clear();
    for (const int size : FontSizeTable.at(ComboBoxFont->currentIndex()))
        if (size != 0)
            ComboBoxSize->addItem(QString::number(size));
    select(*ComboBoxSize, QString::number(edited_.FFontSize));
}

// Text and background are shown as a pair, whichever of the two is selected: the background's
// index is that of its text plus one.
void TFormWindow::ListBoxClick() {
    const int text = ListBox->currentRow() < DisplaySettings::ConsoleText ? DisplaySettings::StatusText
                                                                          : DisplaySettings::ConsoleText;
    setColours(*Panel, edited_.FColors.at(text), edited_.FColors.at(text + 1));
}

// The reference points into edited_, so the choice can still be cancelled with the dialog. A
// cancelled colour dialog returns an invalid colour, and the old one stays.
void TFormWindow::bEditClick() {
    Colour& colour = edited_.FColors.at(ListBox->currentRow());
    const QColor chosen = QColorDialog::getColor(toQt(colour), this, ListBox->currentItem()->text());
    if (chosen.isValid())
        colour = fromQt(chosen);
    ListBoxClick();
}

// Disabled fields keep their numbers, which GetValues still reads and stores for a maximised
// window.
void TFormWindow::CheckBoxMaxClick() {
    SpinEditSpalten->setEnabled(!CheckBoxMax->isChecked());
    SpinEditZeilen->setEnabled(!CheckBoxMax->isChecked());
}

} // namespace orvel
