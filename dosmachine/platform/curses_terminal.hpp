// The real terminal, through ncursesw.
#pragma once

#include "dosmachine/platform/stop_signals.hpp"
#include "dosmachine/platform/terminal.hpp"

#include <memory>
#include <stdexcept>

namespace kvz {

/// A terminal that curses cannot drive. `what` is the report for the player, in UTF-8.
class UnsupportedTerminal : public std::runtime_error {
public:
    UnsupportedTerminal() : std::runtime_error("Das Terminal wird nicht unterstützt.") {}
};

/// Leaves standard input and output alone until it is first asked for a key or its height, and gives them
/// back as it found them. While it exists, the signals that ask a program to stop become `InputEnded`.
/// A terminal that curses cannot drive is reported with `UnsupportedTerminal`.
class CursesTerminal : public Terminal {
public:
    CursesTerminal();
    ~CursesTerminal() override;

    Key readKey(const Frame& frame) override;
    void checkInterrupt() override;
    int height() override;

private:
    struct Session;

    Session& session();

    StopSignals stopSignals_;
    std::unique_ptr<Session> session_;
};

} // namespace kvz
