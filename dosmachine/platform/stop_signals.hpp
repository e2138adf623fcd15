// Ctrl+C, SIGTERM and their like, turned into a flag so that the program can end in good order.
#pragma once

#include <csignal>

namespace kvz {

/// Catches the signals for as long as it exists.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    static bool raised();
};

/// Holds back the signals that end a wait, so that none slips in between looking for it and going to sleep.
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

    /// Sleeps until standard input can be read. False when a stop signal or a resize came first.
    bool waitForInput() const;

private:
    sigset_t before_{};
};

} // namespace kvz
