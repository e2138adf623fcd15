// The ways in which a game ends the program at once, and the guards that put state back on any way out.
#pragma once

#include <utility>

namespace kvz {

/// Thrown to end the program from the midst of a game, with the screen left as it is.
struct ProgramEnd {
    int exitCode = 0;
};

/// Thrown when blocks, texts or verbs nest too deep. The command loop reports it and ends the program.
struct NestingOverflow {};

/// How deep blocks of bytecode may run each other.
constexpr int maxNestedBlocks = 63;

/// The depth of a recursion that the game controls.
struct Nesting {
    int limit = 0;
    int depth = 0;
};

/// One level of such a recursion.
class NestingGuard {
public:
    explicit NestingGuard(Nesting& nesting) : nesting_(nesting) {
        if (nesting_.depth == nesting_.limit)
            throw NestingOverflow{};
        ++nesting_.depth;
    }
    ~NestingGuard() { --nesting_.depth; }

    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    Nesting& nesting_;
};

/// Gives a variable another value until the end of the scope.
template <typename Value>
class ScopedValue {
public:
    template <typename Other>
    ScopedValue(Value& variable, Other&& value)
        : variable_(variable), former_(std::exchange(variable, std::forward<Other>(value))) {}
    ~ScopedValue() { variable_ = std::move(former_); }

    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    Value& variable_;
    Value former_;
};

} // namespace kvz
