// The dialog "Darstellung": colours, font and window size. It edits a copy of the settings.
#pragma once

#include "frontend/files/settings.hpp"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;

namespace orvel {

class NumberEdit;

class TFormWindow : public QDialog {
public:
    explicit TFormWindow(QWidget* parent);

    void SetValues(const DisplaySettings& settings);
    /// False when columns or rows are no number; all but the window's size has been taken then.
    [[nodiscard]] bool GetValues(DisplaySettings& settings);

private:
    QWidget* makeColourGroup();
    QWidget* makeFontGroup();
    QWidget* makeSizeGroup();

    void ListFontSizes();
    void ListBoxClick();
    void bEditClick();
    void CheckBoxMaxClick();

    DisplaySettings edited_;
    QListWidget* ListBox;
    QLabel* Panel;
    QComboBox* ComboBoxFont;
    QComboBox* ComboBoxSize;
    NumberEdit* SpinEditSpalten;
    NumberEdit* SpinEditZeilen;
    QCheckBox* CheckBoxMax;
};

} // namespace orvel
