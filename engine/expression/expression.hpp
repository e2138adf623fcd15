// Evaluates postfix expressions in the context of a node of the program tree.
#pragma once

#include "engine/expression/evaluation.hpp"

namespace orvel {

class texpression {
public:
    explicit texpression(Runtime& runtime) : runtime_(runtime) {}

    /// A failure is reported and gives 0. Throws StoryFault, for the caller to word, when the expression
    /// leaves no value at all.
    Value evaluate(ProgramLine line, tnode& context, const Formula& formula) {
        return Evaluation::evaluate(runtime_, failed_, line, context, formula);
    }

    /// Once it has failed, an evaluator gives 0 for everything.
    bool failed() const { return failed_; }

private:
    Runtime& runtime_;
    bool failed_ = false;
};

} // namespace orvel
