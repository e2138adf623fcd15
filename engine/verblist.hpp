// The sentences that a story understands: the patterns of its `verb` statements, in their order.
#pragma once

#include "engine/global.hpp"
#include "engine/tokenizer.hpp"
#include "engine/value.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace orvel {

enum class SlotKind { Words, Noun, Held, Quote, Single, Multi, Reachable, Inside, Number, Function, Topic };

struct VerbSlot {
    SlotKind kind = SlotKind::Words;
    /// The alternatives of a word slot, the function's name for "#function", else the token itself.
    std::vector<std::string> words;

    /// The player may leave out a final "e": "geh" is "gehe".
    bool takes(std::string_view word) const;
};

struct tverb {
    /// At least one.
    std::vector<VerbSlot> slots;
    Value action;
    bool noTurn = false;
    /// The pattern is tried only on a sentence that begins with one of these.
    CharSet firstChars;
};

class tverblist {
public:
    /// Throws LoadError for an unknown "#" token.
    void addVerb(ProgramLine line, std::string_view pattern, std::string_view action,
                 std::string_view noTurn);

    bool isEmpty() const { return verbs_.empty(); }
    auto begin() const { return verbs_.begin(); }
    auto end() const { return verbs_.end(); }

private:
    std::vector<tverb> verbs_;
};

} // namespace orvel
