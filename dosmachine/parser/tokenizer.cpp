/*
 * Turns a typed line into words in three stages: `split` finds their places, `normalise` gives
 * them one spelling, and `substitute` rewrites them by the game's rules. Each word keeps its place
 * in the typed line beside its normalised text, so the original wording can still be found. The
 * rules run last because they compare normalised text.
 */
#include "dosmachine/parser/tokenizer.hpp"

#include "dosmachine/platform/counted_text.hpp"
#include "dosmachine/platform/letter_case.hpp"

#include <optional>
#include <utility>

namespace kvz {

namespace {

using Words = std::vector<InputWord>;

constexpr std::string_view SeparatorSet = " !\",.:?";
/// After these, "ue" is no umlaut: Quelle, neue, Auer. The last two are Ä and ä as Windows numbers them.
constexpr std::string_view UeExceptionSet = "aeqAEQ─õ"_dos;

/// Far more than a line needs, unless its rules undo each other.
constexpr int maxRetakes = 16 * maxCommandWords;

void BeginWord(Words& words, int position) {
    // Positions count from 1; the length grows in `split` as the characters come.
    words.push_back({.text = "", .start = position, .length = 0});
}

void dropSurplus(Words& words) {
    if (words.size() > maxCommandWords)
        words.resize(maxCommandWords);
}

/// Finds where the words stand. A quoted passage is one word.
Words split(std::string_view line, std::string& quote) {
    Words words;
    bool quoted = false;
    // The blank makes the first character that is not blank begin a word, so `words.back()` below
    // exists whenever it is used.
    char previous = ' ';
    int position = 0;
    for (const char character : line) {
        ++position;
        const bool endsWord = !quoted && character == ' ';
        // In "nimm Lampe, geh" the comma begins a word because it is a separator, and "Lampe"
        // because a blank precedes it. The words start at 1, 6, 11 and 13.
        if (!quoted && !endsWord && (isSeparator(character) || isSeparator(previous)))
            BeginWord(words, position);
        if (!endsWord)
            ++words.back().length;

        // Both quotation marks belong to the word but not to the quote. Without a closing one, the
        // passage runs to the end of the line.
        if (character == '"')
            quoted = !quoted;
        else if (quoted)
            appendCut(quote, {&character, 1}, lineCapacity);
        previous = character;
    }
    dropSurplus(words);
    return words;
}

/// The umlaut for which this letter and an "e" stand.
std::optional<char> umlautOf(char letter, char previous) {
    switch (letter) {
    case 'a': return U'ä'_dos;
    case 'o': return U'ö'_dos;
    case 'u': return contains(UeExceptionSet, previous) ? std::nullopt : std::optional(U'ü'_dos);
    default: return std::nullopt;
    }
}

std::string normalise(std::string_view typed) {
    std::string word;
    char previous = ' ';
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char letter = lowerLetter(typed[i]);
        const bool beforeE = i + 1 < typed.size() && lowerLetter(typed[i + 1]) == 'e';
        const std::optional<char> umlaut = beforeE ? umlautOf(letter, previous) : std::nullopt;
        // Kept as typed, which is why UeExceptionSet lists its letters in both cases. "gruen"
        // becomes "grün", but in "Quelle" the "Q" keeps the "ue" apart.
        previous = typed[i];
        if (umlaut) {
            word += *umlaut;
            ++i;
        } else if (letter == U'ß'_dos) {
            word += "ss";
        } else {
            word += letter;
        }
    }
    // Cut only now, since "ss" for "ß" can make the word longer than it was typed.
    return cut(word, wordCapacity);
}

void DeleteWord(Words& words, std::size_t index) {
    words.erase(words.begin() + static_cast<std::ptrdiff_t>(index));
}

/// Doubles a word.
void InsertWordSlot(Words& words, std::size_t index) {
    // Both words keep the same place in the typed line. The caller then sets their texts.
    words.insert(words.begin() + static_cast<std::ptrdiff_t>(index), InputWord(words[index]));
}

/// Returns true when another word has moved to this position, which must then be taken again.
bool applyRules(const std::vector<SubstitutionRule>& rules, Words& words, std::size_t index) {
    // After a Replace or a Split the loop goes on with the new text, so a later rule can act on
    // the result of an earlier one.
    for (const SubstitutionRule& rule : rules) {
        if (rule.firstWord != words[index].text)
            continue;
        switch (rule.kind) {
        case SubstitutionRule::Kind::Replace: words[index].text = rule.secondWord; break;
        case SubstitutionRule::Kind::Split:
            InsertWordSlot(words, index);
            words[index].text = rule.secondWord;
            words[index + 1].text = rule.thirdWord;
            // A split in a full line pushes out its last word, never the one at `index`.
            dropSurplus(words);
            break;
        case SubstitutionRule::Kind::Merge:
            if (index + 1 == words.size() || words[index + 1].text != rule.secondWord)
                break;
            DeleteWord(words, index);
            // The merged word keeps the place of its second part.
            words[index].text = rule.thirdWord;
            return true;
        case SubstitutionRule::Kind::Delete: DeleteWord(words, index); return true;
        }
    }
    return false;
}

void substitute(const std::vector<SubstitutionRule>& rules, Words& words) {
    int retakes = 0;
    for (std::size_t index = 0; index < words.size();) {
        // A Split of one word into two and a Merge of the same two would go on forever. Once the
        // retakes are used up, the index moves on after every word.
        if (!applyRules(rules, words, index) || ++retakes > maxRetakes)
            ++index;
    }
}

} // namespace

bool isSeparator(char character) {
    return contains(SeparatorSet, character);
}

void Tokenize(World& world, std::string line) {
    // Appends to the quote without clearing it first.
    Words words = split(line, world.command.QuoteText);
    for (InputWord& word : words)
        word.text = normalise(std::string_view(line).substr(word.start - 1, word.length));
    substitute(world.lexicon.substitutions, words);
    world.words.words = std::move(words);
    // The line is moved last, because the words are cut from it above.
    world.words.line = std::move(line);
}

} // namespace kvz
