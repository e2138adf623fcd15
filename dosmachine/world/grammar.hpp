// Cases, genders and kinds of article.
#pragma once

#include "dosmachine/world/numbers.hpp"

#include <algorithm>
#include <string>

namespace kvz {

enum class Case : Byte { Nominative = 0, Accusative = 1, Dative = 2 };

/// Unlike the other numbered things, a gender always has one of the named values: see `toGender`.
enum class Gender : Byte { Plural = 0, Masculine = 1, Feminine = 2, Neuter = 3 };

enum class ArticleKind : Byte { Normal = 0, None = 1, Mass = 3, Definite = 4, Possessive = 5 };

/// The gender that a byte of the game stands for.
constexpr Gender toGender(Byte number) {
    return std::min(Gender{number}, Gender::Neuter);
}

/// The text code that prints an object's noun phrase: "/b&1A1" for 'b', object 26 and the accusative.
std::string ObjectRefCode(char letter, ObjectId object, Case grammaticalCase);

} // namespace kvz
