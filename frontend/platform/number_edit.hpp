// A spin box that takes any number, or none, while it is typed in, and then clamps it to its range.
#pragma once

#include <QSpinBox>

#include <optional>

namespace orvel {

class NumberEdit : public QSpinBox {
public:
    NumberEdit(int lowest, int highest);

    /// None when the box is empty.
    std::optional<int> number();

    void stepBy(int steps) override;

protected:
    QValidator::State validate(QString& text, int& position) const override;
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;

private:
    /// The value just below the range stands for the empty box.
    int empty() const { return minimum(); }
    int clamped(int number) const;
};

} // namespace orvel
