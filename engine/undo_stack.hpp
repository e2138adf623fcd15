// Undo as a journal. A level holds only the earlier values of what changed since it was pushed, so a command
// costs what it touches, however large the world is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace orvel {

class UndoStack {
public:
    /// Kept beside a piece of state to tell whether the newest level has its earlier value already.
    using Stamp = std::uint32_t;

    bool isEmpty() const { return levelStarts_.empty(); }
    void pushLevel();
    /// Takes back everything since the newest level was pushed. There must be one.
    void popLevel();

    bool lacks(Stamp stamp) const { return !isEmpty() && stamp != now_; }

    /// Adds a step that popLevel will run, newest first. There must be a level.
    void record(std::function<void()> restore) { steps_.push_back(std::move(restore)); }
    void record(Stamp& stamp, std::function<void()> restore) {
        stamp = now_;
        record(std::move(restore));
    }

private:
    std::vector<std::function<void()>> steps_;
    std::vector<std::size_t> levelStarts_;
    Stamp now_ = 0;
};

/// A piece of state that cannot be changed without the undo stack's knowledge. It must stay where it is.
template <class T>
class Undoable {
public:
    Undoable() = default;
    Undoable(const Undoable&) = delete;
    Undoable& operator=(const Undoable&) = delete;

    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }

    T& edit(UndoStack& undoStack) {
        if (undoStack.lacks(stamp_))
            undoStack.record(stamp_, [this, earlier = value_]() mutable { value_ = std::move(earlier); });
        return value_;
    }

private:
    T value_{};
    UndoStack::Stamp stamp_ = 0;
};

} // namespace orvel
