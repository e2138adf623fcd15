/*
 * Builds a row of labels once and later only changes their texts. Lock states are read anew on
 * each showLockKeys, so a toggled insert state becomes visible only with that call.
 */
#include "frontend/platform/status_bar.hpp"

#include "frontend/platform/keyboard.hpp"
#include "frontend/platform/widgets.hpp"

#include <QLabel>

namespace orvel {

// The panels stand from left to right in the order in which the header declares these members,
// since that is the order of initialization.
StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent), sizePanel_(addPanel("sizePanel", 68)), capsPanel_(addPanel("capsPanel", 36)),
      numPanel_(addPanel("numPanel", 36)), insertPanel_(addPanel("insertPanel", 36)) {
    setSizeGripEnabled(false);
    setContentsMargins(6, 0, 6, 0);
    // Index 0 puts the hint before the panels already added, and its stretch of 1 takes the spare
    // width, which pushes them to the right.
    insertPermanentWidget(0, make<QLabel>("hintPanel", "F1:Hilfe"), 1);
}

void StatusBar::showSize(int columns, int rows) {
    sizePanel_->setText(QString::number(columns) + " x " + QString::number(rows));
}

void StatusBar::showLockKeys() {
    const LockKeys locks = lockKeys();
    capsPanel_->setText(locks.caps ? "Caps" : "");
    numPanel_->setText(locks.num ? "Num" : "");
    insertPanel_->setText(insert_ ? "Einfg" : "");
}

QLabel* StatusBar::addPanel(const char* name, int width) {
    auto* panel = make<QLabel>(name);
    panel->setAlignment(Qt::AlignCenter);
    // Keeps the width of a panel whose text is empty.
    panel->setMinimumWidth(width);
    addPermanentWidget(panel);
    return panel;
}

} // namespace orvel
