// The German names of an object, with every declined form that output and command parser look up.
#pragma once

#include "engine/strlib/declension.hpp"

#include <array>
#include <string>
#include <vector>

namespace orvel {

/// The forms of one alias, ordered by case, then adjectives, then article.
struct tshortNames {
    static constexpr std::size_t articleKinds = 3;
    static constexpr std::size_t formsPerCase = 2 * articleKinds;
    static constexpr std::size_t formCount = allCases.size() * formsPerCase;

    static constexpr std::size_t formIndex(Case grammaticalCase, Adjectives adjectives, Article article) {
        return static_cast<std::size_t>(grammaticalCase) * formsPerCase +
               static_cast<std::size_t>(adjectives) * articleKinds + static_cast<std::size_t>(article);
    }
    static constexpr bool hasAdjectives(std::size_t formIndex) {
        return formIndex % formsPerCase >= articleKinds;
    }

    std::array<std::string, formCount> forms;
    /// The same in lower case and transliterated, as the player's input is.
    std::array<std::string, formCount> matchingForms;
    bool plural = false;
};

/// What `setShort` was given: name templates separated by commas. Never changes once made.
class ShortNames {
public:
    explicit ShortNames(std::string text = {}) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    Gender gender() const { return genderOf(text_); }

    /// Declined at the first call: most objects of a large story are never met.
    const std::vector<tshortNames>& aliases() const;

    /// A form of the first alias; empty when there is none.
    std::string_view nounForm(Case grammaticalCase, Adjectives adjectives, Article article) const;
    /// The words that a pronoun for the object stands for; empty without an alias.
    std::string_view pronounTarget() const;

private:
    std::string text_;
    mutable std::vector<tshortNames> aliases_;
};

} // namespace orvel
