// The about box: banner, version, the project's addresses and the credit for the screen font.
#pragma once

#include <QDialog>

class QLabel;

namespace orvel {

class TFormAbout : public QDialog {
public:
    explicit TFormAbout(QWidget* parent);

    void run(const QString& version);

private:
    QLabel* banner_;
    QLabel* LabelVersion;
};

} // namespace orvel
