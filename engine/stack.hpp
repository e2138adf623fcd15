// A stack that a story cannot pop too often.
#pragma once

#include "engine/global.hpp"

#include <utility>
#include <vector>

namespace orvel {

template <class T>
class tStackList {
public:
    bool isEmpty() const { return cells_.empty(); }
    std::size_t size() const { return cells_.size(); }

    void push(T cell) { cells_.push_back(std::move(cell)); }
    void clear() { cells_.clear(); }

    /// Throws StoryFault when the stack is empty, as pop does.
    T& top() {
        if (cells_.empty())
            throw StoryFault();
        return cells_.back();
    }

    T pop() {
        T cell = std::move(top());
        cells_.pop_back();
        return cell;
    }

private:
    std::vector<T> cells_;
};

} // namespace orvel
