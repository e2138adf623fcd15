// The main window's look: fonts, colours, its size, and the text box.
#include "frontend/form_orvel/form_orvel.hpp"

#include "frontend/platform/console_view.hpp"
#include "frontend/platform/status_bar.hpp"
#include "frontend/platform/text.hpp"
#include "frontend/platform/widgets.hpp"
#include "frontend/play/text_box.hpp"

#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace orvel {
namespace {

/// The largest size at which a window fits on its screen together with the title bar.
QSize roomFor(const QWidget& window) {
    const int frame = 2 * window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return window.screen()->availableSize() - QSize(0, frame);
}

} // namespace

void TOrvelForm::ApplyDisplaySettings() {
    constexpr int statusHeight = 25;

    const DisplaySettings& display = settings_.display;
    const QFont font = fixedFont(QString::fromStdString(display.FFontName), display.FFontSize);
    const Colour text = display.FColors[DisplaySettings::ConsoleText];
    const Colour background = display.FColors[DisplaySettings::ConsoleBackground];

    setColours(*centralWidget(), text, background);
    textarea->setLook(font, text, background);
    staticBox->setFont(font);
    setColours(*staticBox, background, text);
    statusline->setFont(font);
    statusline->setFixedHeight(std::max(statusHeight, textarea->cell().height()));
    setColours(*statusline, display.FColors[DisplaySettings::StatusText],
               display.FColors[DisplaySettings::StatusBackground]);

    if (display.FMaximize)
        fillWorkArea();
    else
        fitToColumnsAndRows();
    statusBar_->showSize(display.FColMax, display.FRowMax);
    statusBar_->showLockKeys();
}

void TOrvelForm::fillWorkArea() {
    constexpr int mostCells = 255;

    const QSize area = screen()->availableSize();
    settings_.display.FColMax = std::min(area.width() / (textarea->cell().width() + 1), mostCells);
    settings_.display.FRowMax = std::min(area.height() / (textarea->cell().height() + 1), mostCells);

    // The window manager answers later, if there is one; the status line needs its width now.
    setMinimumSize(textarea->cell().width() * columnRange.lowest,
                   textarea->cell().height() * rowRange.lowest);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!isMaximized())
        resize(roomFor(*this));
    setWindowState(Qt::WindowMaximized);
}

void TOrvelForm::fitToColumnsAndRows() {
    centralWidget()->layout()->activate();
    const int heightOutside = sizeHint().height() - textarea->sizeHint().height();
    const int height = textarea->cell().height() * settings_.display.FRowMax + 2 + heightOutside;
    setWindowState(Qt::WindowNoState);
    // In a window larger than the screen the ends of the lines and the input line would be out of sight.
    const QSize room = roomFor(*this);
    setFixedSize(std::min(textarea->cell().width() * (settings_.display.FColMax + 2), room.width()),
                 std::min(height, room.height()));
}

void TOrvelForm::showTextBox(std::string_view text) {
    // In pixels: the box spaces its lines wider than the console, sits a little above its third line, and
    // with an even width a little left of the middle.
    constexpr int lineGap = 2;
    constexpr int raise = 4;
    constexpr int evenWidthShift = 4;
    constexpr int padding = 9;

    QStringList caption{""};
    int columns = 0;
    for (const std::string& line : textBoxLines(text)) {
        caption << toQt(line);
        columns = std::max(columns, static_cast<int>(line.size()));
    }

    const QSize cell = textarea->cell() + QSize(0, lineGap);
    const int width = columns * cell.width();
    const int left = textarea->width() / 2 - width / 2 - (columns % 2 == 0 ? evenWidthShift : 0);
    staticBox->setText(caption.join('\n'));
    staticBox->setGeometry(left, 2 * cell.height() - raise, width,
                           static_cast<int>(caption.size()) * cell.height() + padding);
    staticBox->show();
}

void TOrvelForm::hideTextBox() {
    staticBox->hide();
}

} // namespace orvel
