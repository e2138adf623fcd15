// German articles, endings, pronouns and verb forms. The parser matches typed words against the same tables.
#pragma once

#include "dosmachine/world/grammar.hpp"
#include "dosmachine/world/world.hpp"

#include <array>
#include <string>
#include <string_view>

namespace kvz {

inline constexpr std::array allCases{Case::Nominative, Case::Accusative, Case::Dative};
inline constexpr std::array allGenders{Gender::Plural, Gender::Masculine, Gender::Feminine, Gender::Neuter};

/// The adjective endings after an indefinite article or "kein", after a definite article, and without one.
enum class EndingTable : Byte { Mixed = 0, Weak = 1, Strong = 2 };
inline constexpr std::array allEndingTables{EndingTable::Mixed, EndingTable::Weak, EndingTable::Strong};

/// All that decides the endings in a noun phrase.
struct GrammarContext {
    Gender gender = Gender::Plural;
    Case grammaticalCase = Case::Nominative;
    EndingTable table = EndingTable::Mixed;
};

std::string_view definiteArticle(Gender gender, Case grammaticalCase);

/// Empty for the plural.
std::string_view indefiniteArticle(Gender gender, Case grammaticalCase);

std::string_view personalPronoun(Gender gender, Case grammaticalCase);

/// "ich", "mich", "mir"
std::string_view firstPerson(Case grammaticalCase);

/// "du", "dich", "dir"
std::string_view secondPerson(Case grammaticalCase);

/// What follows "kein", "mein" and their like.
std::string_view EinWordEnding(Gender gender, Case grammaticalCase);

std::string_view AdjectiveEndingByCase(GrammarContext context);

/// Which ending a noun marked with "~" takes.
enum class NounEnding : Byte { None = 0, DativePlural = 1, WeakMasculine = 2 };
NounEnding NounEndingClass(GrammarContext context);

// Verb forms that agree with a subject. Object 0 stands for the last enumeration.

std::string_view FormOfSein(const World& world, ObjectId subject);
std::string_view FormOfHaben(const World& world, ObjectId subject);
std::string_view FormOfWerden(const World& world, ObjectId subject);
std::string_view VerbEnding(const World& world, ObjectId subject, char lastOfStem);
std::string_view ChooseByNumber(const World& world, ObjectId object, std::string_view singular,
                                std::string_view plural);

// Words for how the player rests on the support object.

std::string_view InOrOn(const World& world);
std::string_view PostureStem(const World& world);
std::string_view PlaceVerbStem(const World& world);

} // namespace kvz
