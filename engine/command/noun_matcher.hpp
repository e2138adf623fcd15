// Recognises a noun phrase of the sentence among the declined names of the objects in scope.
#pragma once

#include "engine/command/reason.hpp"
#include "engine/interpreter/interpreter.hpp"

#include <memory>
#include <vector>

namespace orvel {

/// How far the matching of a sentence has come.
struct MatchState {
    std::size_t wordIndex = 0;
    Reason reason = Reason::UnexpectedWord;
    /// The object whose name was seen last, accepted or not.
    tnode* recognised = nullptr;
    /// Whether the pattern's first object slot is being matched.
    bool isFirstSlot = true;
    /// What a first "#inside" slot took; the next object must hold it.
    tnode* insideObject = nullptr;
};

class NounMatcher {
public:
    NounMatcher(Runtime& runtime, tinterpreter& interpreter, RepeatRequest repeat, MatchState& state)
        : runtime_(runtime), tree_(runtime.tree), interpreter_(interpreter), repeat_(repeat), state_(state) {}

    /// Takes the first object in scope that the words at the current one name, by its shortest phrase, and
    /// that the actor's `scope` and the slot accept. Leaves the word index on the phrase's last word.
    bool matchObjectSlot(const VerbSlot& slot);

    /// Whether the word begins a longer name form that the sentence was held against.
    bool isKnownAdjective(std::string_view word) const;

private:
    /// The first `formCount` forms of an alias.
    struct ComparedForms {
        std::shared_ptr<const tshortNames> alias;
        std::size_t formCount;
    };
    struct Naming {
        std::size_t alias;
        std::size_t wordCount;
    };

    std::optional<Naming> findNaming(tnode& object, const VerbSlot& slot,
                                     const std::vector<std::string>& phrases);
    bool accepts(const VerbSlot& slot, tnode& object);
    bool passesCheck(const VerbSlot& slot, tnode& object);
    bool take(tnode& object, const Naming& naming);

    Runtime& runtime_;
    ProgramTree& tree_;
    tinterpreter& interpreter_;
    RepeatRequest repeat_;
    MatchState& state_;
    std::vector<ComparedForms> compared_;
};

} // namespace orvel
