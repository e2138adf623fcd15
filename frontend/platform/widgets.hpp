// Small things that several windows do alike.
#pragma once

#include "frontend/files/colours.hpp"

#include <QColor>
#include <QString>

#include <functional>

class QAction;
class QDialog;
class QDialogButtonBox;
class QObject;
class QWidget;

namespace orvel {

/// A control with the name by which accessibility tools and tests know it. A layout or parent must take it.
template <typename Control, typename... Arguments>
Control* make(const char* name, Arguments... arguments) {
    auto* control = new Control(arguments...);
    control->setObjectName(name);
    return control;
}

QColor toQt(Colour colour);
Colour fromQt(const QColor& colour);

void setColours(QWidget& widget, Colour text, Colour background);

/// The buttons that accept and reject a dialog.
QDialogButtonBox* makeOkCancel(QDialog& dialog);

/// Adds a named command to a menu, or to a widget's context menu.
QAction* addCommand(QWidget& menu, const char* name, const QString& caption, std::function<void()> run);

/// Does the work when events are next handled, unless its owner has gone by then.
void callLater(QObject& owner, std::function<void()> work);

} // namespace orvel
