// Runs a function when its scope is left, also when story code is being unwound.
#pragma once

#include <utility>

namespace orvel {

template <class Function>
class AtScopeEnd {
public:
    explicit AtScopeEnd(Function function) : function_(std::move(function)) {}
    ~AtScopeEnd() { function_(); }

    AtScopeEnd(const AtScopeEnd&) = delete;
    AtScopeEnd& operator=(const AtScopeEnd&) = delete;

private:
    Function function_;
};

} // namespace orvel
