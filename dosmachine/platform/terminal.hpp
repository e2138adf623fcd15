// The machine's only way to the player: something that shows a frame and delivers keys.
#pragma once

#include "dosmachine/platform/frame.hpp"
#include "dosmachine/platform/keys.hpp"

#include <exception>

namespace kvz {

/// No key will ever come again: the input is at its end, or the program was told to stop.
class InputEnded : public std::exception {
public:
    const char* what() const noexcept override { return "the input has ended"; }
};

class Terminal {
public:
    Terminal() = default;
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    virtual ~Terminal() = default;

    /// Waits for a key with the frame on display. Throws `InputEnded`.
    virtual Key readKey(const Frame& frame) = 0;

    /// Throws `InputEnded` when the program was told to stop. For loops that may never wait for a key.
    virtual void checkInterrupt() {}

    /// How many rows the player can see at a time.
    virtual int height() { return screenRows; }
};

} // namespace kvz
