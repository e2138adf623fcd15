// The picture window. It stays above the main window and leaves it the keyboard.
#pragma once

#include "engine/files.hpp"
#include "frontend/platform/jpeg.hpp"

#include <QDialog>

class QLabel;

namespace orvel {

class TFormGraphic : public QDialog {
public:
    explicit TFormGraphic(QWidget* parent);

    /// Shows a JPEG file at full size. One that cannot be decoded leaves the window empty.
    void LoadPicture(const Path& file, const QString& caption);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void jpgFullClick() { setScale(JpegScale::Full); }
    void jpgHalfClick() { setScale(JpegScale::Half); }
    void jpgQuarterClick() { setScale(JpegScale::Quarter); }
    void setScale(JpegScale scale);
    void moveBesideParent();

    QLabel* Image;
    std::string jpeg_;
};

} // namespace orvel
