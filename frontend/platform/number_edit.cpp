/*
 * Reserves one value below the lowest number for the empty box, and converts between text and
 * value around it.
 */
#include "frontend/platform/number_edit.hpp"

#include <algorithm>

namespace orvel {

NumberEdit::NumberEdit(int lowest, int highest) {
    // With 1 to 20 the spin box runs from 0 to 20, and 0 is shown as no text.
    setRange(lowest - 1, highest);
    setKeyboardTracking(false);
}

std::optional<int> NumberEdit::number() {
    // Without keyboard tracking, typed text may not have reached the value yet.
    interpretText();
    return value() == empty() ? std::nullopt : std::optional(value());
}

void NumberEdit::stepBy(int steps) {
    // In an empty box for 1 to 20, one step up gives 0 + 1 = 1, and one step down gives -1, which
    // is clamped to 1. Stepping thus never empties the box.
    setValue(clamped(number().value_or(empty()) + steps));
}

QValidator::State NumberEdit::validate(QString& text, int& /*position*/) const {
    bool isNumber = false;
    // Numbers outside the range pass here and are clamped later; negative ones do not.
    text.toUShort(&isNumber);
    return isNumber || text.isEmpty() ? QValidator::Acceptable : QValidator::Invalid;
}

int NumberEdit::valueFromText(const QString& text) const {
    return text.isEmpty() ? empty() : clamped(text.toInt());
}

QString NumberEdit::textFromValue(int value) const {
    return value == empty() ? QString() : QString::number(value);
}

int NumberEdit::clamped(int number) const {
    return std::clamp(number, empty() + 1, maximum());
}

} // namespace orvel
