// The dialog "F-Tasten": the texts that F2 to F10 put into the input line.
#pragma once

#include "frontend/files/settings.hpp"

#include <QDialog>

class QLineEdit;

namespace orvel {

class TKeysForm : public QDialog {
public:
    explicit TKeysForm(QWidget* parent);

    /// Runs the dialog. False when it was cancelled, which leaves the keys as they were.
    bool edit(FunctionKeys& keys);

private:
    std::array<QLineEdit*, std::tuple_size_v<FunctionKeys>> edits_{};
};

} // namespace orvel
