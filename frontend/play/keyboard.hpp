// The keys that the player has typed and nobody has taken yet, and the waiting for more. Every wait and every
// long loop of a story passes through here, so this is also where running story code is interrupted.
#pragma once

#include "frontend/play/console.hpp"
#include "frontend/play/keystroke.hpp"

#include <deque>
#include <optional>

namespace orvel {

/// Leaves story code after `Keyboard::interrupt`. Not a std::exception, so that nothing takes it for a
/// failure.
struct Unwind {};

class Keyboard {
public:
    explicit Keyboard(Console& console) : console_(console) {}

    void push(Keystroke key) { typedAhead_.push_back(key); }
    std::optional<Keystroke> take();

    /// The first key that `wanted` accepts; those before it are lost.
    Keystroke waitFor(Wait wait, bool (*wanted)(Keystroke));
    Wait waitingFor() const { return wait_; }

    /// Lets the console handle its events now and then.
    void poll() {
        if (++polls_ % pollsPerLook == 0)
            lookForEvents();
    }

    /// From now until `resume`, whatever waits or polls throws Unwind.
    void interrupt() { interrupted_ = true; }
    void unwindIfInterrupted() const;
    /// Also forgets the keys that were meant for the interrupted story.
    void resume();

private:
    static constexpr unsigned pollsPerLook = 1024;

    void lookForEvents();
    void setWait(Wait wait);

    Console& console_;
    std::deque<Keystroke> typedAhead_;
    Wait wait_ = Wait::None;
    unsigned polls_ = 0;
    bool interrupted_ = false;
};

} // namespace orvel
