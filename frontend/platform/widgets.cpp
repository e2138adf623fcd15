/*
 * Wraps recurring Qt chores: converting and setting colours, wiring dialog buttons and menu
 * commands, and deferring work. What is created here gets a Qt parent, and each connection names a
 * receiver, so both end with the object they serve.
 */
#include "frontend/platform/widgets.hpp"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QTimer>

#include <utility>

namespace orvel {

QColor toQt(Colour colour) {
    return {colour.red, colour.green, colour.blue};
}

// The channels of a QColor lie between 0 and 255, so the casts lose nothing; its alpha is dropped.
Colour fromQt(const QColor& colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

void setColours(QWidget& widget, Colour text, Colour background) {
    // Starting from the widget's own palette keeps the roles that are not set here.
    QPalette palette = widget.palette();
    // Labels and plain widgets draw with WindowText on Window, text fields with Text on Base, so
    // both pairs are set.
    palette.setColor(QPalette::WindowText, toQt(text));
    palette.setColor(QPalette::Text, toQt(text));
    palette.setColor(QPalette::Window, toQt(background));
    palette.setColor(QPalette::Base, toQt(background));
    widget.setPalette(palette);
    // Without this a plain child widget would let its parent's background show through.
    widget.setAutoFillBackground(true);
}

QDialogButtonBox* makeOkCancel(QDialog& dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

QAction* addCommand(QWidget& menu, const char* name, const QString& caption, std::function<void()> run) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(name);
    QObject::connect(action, &QAction::triggered, &menu, std::move(run));
    return action;
}

void callLater(QObject& owner, std::function<void()> work) {
    // As a child of its owner, the timer is destroyed with it, and the work is then never run.
    auto* timer = new QTimer(&owner);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, &owner, std::move(work));
    // Frees the timer after its single shot; otherwise each call would leave one behind until the
    // owner goes.
    QObject::connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    // The interval is left at 0, so the timer fires once control is back in the event loop.
    timer->start();
}

} // namespace orvel
