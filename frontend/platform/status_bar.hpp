// The bar at the foot of the main window: a hint, the console's size, and the three lock keys.
#pragma once

#include <QStatusBar>

class QLabel;

namespace orvel {

class StatusBar : public QStatusBar {
public:
    explicit StatusBar(QWidget* parent);

    void showSize(int columns, int rows);
    void showLockKeys();
    /// The system keeps no state for this key, so it is kept here.
    void toggleInsert() { insert_ = !insert_; }

private:
    QLabel* addPanel(const char* name, int width);

    QLabel* sizePanel_;
    QLabel* capsPanel_;
    QLabel* numPanel_;
    QLabel* insertPanel_;
    bool insert_ = false;
};

} // namespace orvel
