// The noun phrases of objects. They may still hold text codes, so they are printed through the formatter.
#pragma once

#include "dosmachine/text/inflection.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace kvz {

class Names {
public:
    /// Returns what a text would print. A name that starts with "/A" is whatever its subroutine prints.
    using Expander = std::function<std::string(std::string_view)>;

    Names(const World& world, Expander expand) : world_(world), expand_(std::move(expand)) {}

    std::string IndefiniteName(ObjectId object, Case grammaticalCase);
    std::string DefiniteName(ObjectId object, Case grammaticalCase);
    std::string BareName(ObjectId object, Case grammaticalCase);
    std::string NegatedName(ObjectId object, Case grammaticalCase);

    /// The pronoun of the object's gender, or of its person.
    std::string pronoun(ObjectId object, Case grammaticalCase);

    /// "drei Münzen"
    std::string CountedNameIndefinite(ObjectId object, Case grammaticalCase, int count);

    /// "die drei Münzen"
    std::string CountedNameDefinite(ObjectId object, Case grammaticalCase, int count);

    /// Replaces "~" by the noun ending and "^" by the adjective ending. Pass no object for a text that
    /// is no object's name.
    std::string ApplyNameTemplate(std::string_view name, ObjectId object, GrammarContext context);

    /// That of the last template.
    GrammarContext context() const { return context_; }

    /// While it is on, the members of `SecondNameSet` go by their second name.
    bool SecondNameMode = false;

private:
    enum class Article { None, Indefinite, Definite };

    std::string SpecialObjectPhrase(ObjectId object, Case grammaticalCase, Article article) const;
    std::string AddArticle(std::string_view name, Gender gender, ArticleKind kind,
                           Case grammaticalCase) const;
    std::string addCount(std::string_view name, ObjectId object, int count) const;
    bool goesBySecondName(ObjectId object) const;

    const World& world_;
    Expander expand_;
    GrammarContext context_;
};

/// What stands for an object that has no name: none at all, or a class.
inline constexpr std::string_view nameOfNothing = "nichts";

} // namespace kvz
