// What every unit of the engine shares: how story code fails, its limits, and a scope guard.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <new>
#include <string>
#include <utility>

namespace orvel {

/// A line of the joined program text, counted from 1.
using ProgramLine = std::int32_t;
/// Stands for "no line": what the run time does by itself is reported without one.
constexpr ProgramLine noLine = 0;

/// No program text, text file or story value is longer.
constexpr std::size_t maxTextSize = std::size_t{64} * 1024 * 1024;
/// How deep calls, array indexes and includes may nest.
constexpr int maxNesting = 1000;

/// The story asked for something impossible. Whoever catches it knows what was being done and words the
/// report.
struct StoryFault : std::exception {};

/// Leaves running story code after the story has ended itself.
struct Abort : std::exception {
    const char* what() const noexcept override { return "Abbruch"; }
};

/// Memory ran out while story code ran. It says at which statement, and leaves all story code: nothing can be
/// trusted to go on, and what the story holds is freed only when it stops.
struct OutOfMemory : std::bad_alloc {
    explicit OutOfMemory(ProgramLine line) : line(line) {}

    ProgramLine line;
};

/// The first thing found wrong with a story file. It ends the loading.
struct LoadError : std::exception {
    LoadError(ProgramLine line, std::string message) : line(line), message(std::move(message)) {}

    ProgramLine line;
    std::string message;
};

/// Gives a variable another value until the end of the scope.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value)
        : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { variable_ = std::move(saved_); }

    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& variable_;
    T saved_;
};

/// Story integers wrap at 32 bits.
constexpr std::int32_t wrapped(std::int64_t number) {
    return static_cast<std::int32_t>(number);
}

} // namespace orvel
