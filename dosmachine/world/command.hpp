// The command being parsed or carried out, as far as the texts, the actions and the bytecode see it.
#pragma once

#include "dosmachine/world/numbers.hpp"
#include "dosmachine/world/tables.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace kvz {

constexpr int maxCommandWords = 24;
constexpr int maxMultiObjects = 20;

struct InputWord {
    std::string text; ///< normalised
    int start = 0;    ///< where it stands in the input line, counted from 1
    int length = 0;   ///< its length there
};

/// The player's line and its words.
struct CommandWords {
    std::string line;
    std::vector<InputWord> words; ///< word 1 is the first element
    int CurrentWord = 0;
    int HookWord = 0;       ///< the word at which the running parser hook began
    Byte ListWordIndex = 0; ///< see `MatchListWord`

    int count() const { return static_cast<int>(words.size()); }

    /// The normalised word; empty before the first and behind the last.
    const std::string& operator[](int index) const { return at(index).text; }
    const std::string& current() const { return (*this)[CurrentWord]; }

    /// The word as the player typed it.
    std::string InputWordText(int index) const;

private:
    const InputWord& at(int index) const { return index >= 1 && index <= count() ? words[index - 1] : none_; }

    InputWord none_;
};

enum class AllMode : Byte { None = 0, Alles = 1, Alle = 2 };

/// What a verb acts on; see `SaveCommandSlots`.
struct VerbArguments {
    ObjectId object1 = noObject;
    ObjectId object2 = noObject;
    ObjectId object3 = noObject;
    Direction direction = 0;

    /// Object 1, 2 or 3.
    ObjectId& object(int slot) { return slot == 1 ? object1 : slot == 2 ? object2 : object3; }
    ObjectId object(int slot) const { return slot == 1 ? object1 : slot == 2 ? object2 : object3; }
};

struct CommandSlots : VerbArguments {
    Byte verbWord = 0;
    Verb verbNumber = Verb::None;
    ObjectId accObject = noObject;
    ObjectId datObject = noObject;
    ObjectId mitObject = noObject;
    ObjectId prepAccObject = noObject;
    ObjectId prepDatObject = noObject;
    ObjectId prepOpenObject = noObject; ///< had no article: the verb record decides its case
    Preposition preposition = Preposition::None;
    Preposition particle = Preposition::None;
    ObjectId addressee = noObject;
    std::vector<ObjectId> multiObjects; ///< empty for a command with a single object
    AllMode allMode = AllMode::None;
    int chainStart = 0; ///< the word at which the next command of the line begins

    std::int32_t typedNumber = 0;
    std::string NumberText; ///< the number as typed
    std::string QuoteText;
    bool ExplicitLook = false; ///< the player asked for the description, so it is given in full

    int multiCount() const { return static_cast<int>(multiObjects.size()); }

    VerbArguments SaveCommandSlots() const { return static_cast<const VerbArguments&>(*this); }
    void RestoreCommandSlots(VerbArguments saved) { static_cast<VerbArguments&>(*this) = saved; }
};

} // namespace kvz
