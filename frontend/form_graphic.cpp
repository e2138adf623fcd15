/*
 * Shows one JPEG at a time in a window that sizes and places itself. The compressed bytes stay in
 * memory, so each choice in the context menu decodes them again at its scale and needs no file.
 * Keys go on to the parent window, which must therefore exist.
 */
#include "frontend/form_graphic.hpp"

#include "frontend/platform/widgets.hpp"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace orvel {

TFormGraphic::TFormGraphic(QWidget* parent)
    : QDialog(parent, Qt::WindowStaysOnTopHint), Image(make<QLabel>("Image", this)) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    Image->setScaledContents(true);
    Image->setContextMenuPolicy(Qt::ActionsContextMenu);
    addCommand(*Image, "jpgFull", "100%", [this] { jpgFullClick(); });
    addCommand(*Image, "jpgHalf", "50%", [this] { jpgHalfClick(); });
    addCommand(*Image, "jpgQuarter", "25%", [this] { jpgQuarterClick(); });
}

void TFormGraphic::LoadPicture(const Path& file, const QString& caption) {
    // A file that cannot be read becomes empty data and ends like one that cannot be decoded.
    jpeg_ = readFile(file).value_or("");
    // Scaling comes before placing, because `moveBesideParent` needs the final width.
    setScale(JpegScale::Full);
    setWindowTitle(caption);
    Image->setAccessibleName(caption);
    moveBesideParent();
    show();
}

bool TFormGraphic::event(QEvent* event) {
    // While a modal dialog is open the picture cannot be moved or closed, so it must not hide that dialog.
    const bool blocked = event->type() == QEvent::WindowBlocked;
    // The flag is set on the native window, since changing it on the widget would hide the
    // picture. Before the first showing there is no native window yet.
    if ((blocked || event->type() == QEvent::WindowUnblocked) && windowHandle() != nullptr)
        windowHandle()->setFlag(Qt::WindowStaysOnTopHint, !blocked);
    return QDialog::event(event);
}

void TFormGraphic::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel))
        return QDialog::keyPressEvent(event);
    // Whoever types after moving or scaling the picture means to play on.
    parentWidget()->activateWindow();
    // The same key press is passed on, so the first letter typed is not lost.
    if (QWidget* console = parentWidget()->focusWidget())
        QCoreApplication::sendEvent(console, event);
}

void TFormGraphic::setScale(JpegScale scale) {
    constexpr QSize emptySize(320, 120);

    const QImage picture = decodeJpeg(jpeg_, scale);
    setFixedSize(picture.isNull() ? emptySize : picture.size());
    Image->setPixmap(QPixmap::fromImage(picture));
    // No layout holds the label, so it must be resized by hand.
    Image->resize(size());
}

void TFormGraphic::moveBesideParent() {
    constexpr int gap = 8;

    // Where neither side has room, it covers the ends of the oldest lines.
    const QRect parent = parentWidget()->frameGeometry();
    const QRect area = parentWidget()->screen()->availableGeometry();
    const int leftSide = parent.left() - gap - width();
    const int rightSide = parent.right() + gap;
    const int rightmost = std::max(area.left(), area.right() - width());
    // On a screen from 0 to 1919, a parent from 800 to 1600 and a picture 400 wide give 392 on the
    // left, 1608 on the right and 1519 as the rightmost place. The right side is too narrow, so
    // 392 is taken. With the parent's left edge at 300 the left fails too, and the picture goes to
    // 1519.
    const bool onlyLeftFits = rightSide > rightmost && leftSide >= area.left();
    move(onlyLeftFits ? leftSide : std::min(rightSide, rightmost), std::max(parent.top(), area.top()));
}

} // namespace orvel
