/*
 * A handler only sets a flag, which the program polls through `raised`; the flag is never cleared.
 * `SignalsHeld` blocks the signals while the caller looks at the flag, and lets them through only
 * during the wait.
 */
#include "dosmachine/platform/stop_signals.hpp"

#include <poll.h>
#include <unistd.h>

#include <array>

namespace kvz {
namespace {

constexpr std::array stopSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int /*signal*/) {
    stopRequested = 1;
}

void handleStopSignals(void (*handler)(int)) {
    struct sigaction action {};
    // No SA_RESTART is set, so a signal also ends a blocking ppoll.
    action.sa_handler = handler;
    for (const int signal : stopSignals)
        sigaction(signal, &action, nullptr);
}

} // namespace

StopSignals::StopSignals() {
    handleStopSignals(requestStop);
}

StopSignals::~StopSignals() {
    handleStopSignals(SIG_DFL);
}

bool StopSignals::raised() {
    return stopRequested != 0;
}

SignalsHeld::SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGWINCH);
    for (const int signal : stopSignals)
        sigaddset(&held, signal);
    sigprocmask(SIG_BLOCK, &held, &before_);
}

SignalsHeld::~SignalsHeld() {
    sigprocmask(SIG_SETMASK, &before_, nullptr);
}

bool SignalsHeld::waitForInput() const {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    // ppoll puts the earlier mask in place and sleeps in one step, so a signal held since the
    // constructor ends the wait at once.
    return ppoll(&input, 1, nullptr, &before_) > 0;
}

} // namespace kvz
