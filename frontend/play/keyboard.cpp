/*
 * Queues keystrokes and blocks story code until a wanted one comes, handing control to the console
 * while the queue is empty. The interrupt flag turns waits and polls into exceptions until resume
 * clears it.
 */
#include "frontend/play/keyboard.hpp"

#include "frontend/play/at_scope_end.hpp"

namespace orvel {

std::optional<Keystroke> Keyboard::take() {
    if (typedAhead_.empty())
        return std::nullopt;
    const Keystroke key = typedAhead_.front();
    typedAhead_.pop_front();
    return key;
}

Keystroke Keyboard::waitFor(Wait wait, bool (*wanted)(Keystroke)) {
    // Waits can nest, since handling events may start another. The outer wait is noted before it
    // is replaced, and comes back on return or exception.
    const AtScopeEnd backToOuterWait([this, outer = wait_] { setWait(outer); });
    setWait(wait);
    for (;;) {
        // Checked before each key, so an interrupt wins over keys still queued.
        unwindIfInterrupted();
        const std::optional<Keystroke> key = take();
        if (!key)
            console_.waitForEvents();
        else if (wanted(*key))
            return *key;
    }
}

void Keyboard::unwindIfInterrupted() const {
    if (interrupted_)
        throw Unwind();
}

void Keyboard::resume() {
    interrupted_ = false;
    typedAhead_.clear();
}

void Keyboard::lookForEvents() {
    console_.handleEvents();
    unwindIfInterrupted();
}

void Keyboard::setWait(Wait wait) {
    wait_ = wait;
    console_.stateChanged();
}

} // namespace orvel
