/*
 * Turns verb patterns into lists of slots and matches typed words against a slot's alternatives.
 * The pattern is cut at blanks and bars: a blank opens the next slot, the first word in a slot
 * fixes its kind, and further words join it as alternatives. Once all slots are filled, the first
 * one yields the characters that a sentence must begin with for the pattern to be tried.
 */
#include "engine/verblist.hpp"

#include "engine/strlib/charset.hpp"

#include <algorithm>
#include <array>

namespace orvel {
namespace {

constexpr std::size_t actionLength = 4;

struct VerbToken {
    std::string_view name;
    SlotKind kind;
};

constexpr auto VerbTokenNames = std::to_array<VerbToken>({
    {"#noun", SlotKind::Noun},
    {"#held", SlotKind::Held},
    {"#quote", SlotKind::Quote},
    {"#single", SlotKind::Single},
    {"#multi", SlotKind::Multi},
    {"#reachable", SlotKind::Reachable},
    {"#inside", SlotKind::Inside},
    {"#number", SlotKind::Number},
    {"#function", SlotKind::Function},
    {"#topic", SlotKind::Topic},
});

SlotKind kindOf(const std::string& word, ProgramLine line) {
    if (!word.starts_with('#'))
        return SlotKind::Words;
    // Compares beginnings only, so that "#function=name()" is found by "#function". No name in the
    // table may therefore begin with another one.
    for (const auto& [name, kind] : VerbTokenNames) {
        if (word.starts_with(name))
            return kind;
    }
    throw LoadError(line, "unbekanntes Token: " + word);
}

/// The first word of a slot decides its kind.
VerbSlot startSlot(const std::string& word, ProgramLine line) {
    const SlotKind kind = kindOf(word, line);
    if (kind != SlotKind::Function)
        return {kind, {word}};
    // "#function=name()"
    return {kind, {std::string(behind(word.substr(0, word.size() - 2), '='))}};
}

// The words of a function or topic slot are not what the player types, so any letter may begin the
// sentence there.
CharSet firstCharsOf(const VerbSlot& slot) {
    CharSet characters = slot.words.empty() ? "" : "\"";
    if (slot.kind == SlotKind::Function || slot.kind == SlotKind::Topic)
        return characters.with("abcdefghijklmnopqrstuvwxyz");
    for (const std::string& word : slot.words)
        characters.add(word.substr(0, 1));
    return characters;
}

} // namespace

bool VerbSlot::takes(std::string_view word) const {
    return std::ranges::any_of(words, [word](std::string_view candidate) {
        // For "geh" the candidate "gehe" is one longer and loses its "e". Only the local view
        // shrinks, never the stored word.
        if (candidate.size() == word.size() + 1 && lowerCase(candidate.back()) == 'e')
            candidate.remove_suffix(1);
        return equalsIgnoringCase(candidate, word);
    });
}

void tverblist::addVerb(ProgramLine line, std::string_view pattern, std::string_view action,
                        std::string_view noTurn) {
    tverb verb;
    // The first slot exists before any token is read, so `back()` is valid and even an empty
    // pattern leaves one slot.
    verb.slots.emplace_back();
    for (const std::string& token : ttokenizer(transliterate(pattern), " |", {}, Separators::Keep)) {
        if (token == "|")
            continue;
        if (token == " ")
            verb.slots.emplace_back();
        else if (verb.slots.back().words.empty())
            verb.slots.back() = startSlot(token, line);
        else
            verb.slots.back().words.push_back(token);
    }
    verb.action = Value(ValueType::String, std::string(action.substr(0, actionLength)));
    // Anything but exactly "0" sets the flag, an empty text included.
    verb.noTurn = noTurn != "0";
    verb.firstChars = firstCharsOf(verb.slots.front());
    verbs_.push_back(std::move(verb));
}

} // namespace orvel
