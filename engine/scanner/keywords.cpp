/*
 * Finds out which kind of statement a text is by comparing its beginning with a fixed table of
 * keywords. The matching row also carries where the statement may stand and how its parameters are
 * written, so a caller needs one lookup for all three. No word boundary is required, because the
 * cleaned program text has lost its blanks: `int x` arrives as `intx`. The price is that a name
 * beginning with a keyword counts as that keyword.
 */
#include "engine/scanner/keywords.hpp"

#include <array>

namespace orvel {
namespace {

// The expression statement and the function header have no keyword and so no row.
constexpr auto StatementKeywordTable = std::to_array<tkeyword>({
    {"{", StatementCode::BlockOpen, Context::Anywhere, Parameters::None},
    {"}", StatementCode::BlockClose, Context::Anywhere, Parameters::None},
    {"write", StatementCode::Write, Context::InFunction, Parameters::Parenthesised},
    {"if", StatementCode::If, Context::InFunction, Parameters::Parenthesised},
    {"else", StatementCode::Else, Context::InFunction, Parameters::None},
    {"int", StatementCode::Int, Context::Anywhere, Parameters::Bare},
    {"void", StatementCode::Void, Context::OutsideFunctions, Parameters::Bare},
    {"string", StatementCode::String, Context::Anywhere, Parameters::Bare},
    {"verb", StatementCode::Verb, Context::TopLevel, Parameters::Parenthesised},
    {"setLong", StatementCode::SetLong, Context::BelowTopLevel, Parameters::Parenthesised},
    {"setShort", StatementCode::SetShort, Context::BelowTopLevel, Parameters::Parenthesised},
    {"with", StatementCode::With, Context::BelowTopLevel, Parameters::Parenthesised},
    {"addScores", StatementCode::AddScores, Context::InFunction, Parameters::Parenthesised},
    {"box", StatementCode::Box, Context::InFunction, Parameters::Parenthesised},
    {"break", StatementCode::Break, Context::InFunction, Parameters::None},
    {"class", StatementCode::Class, Context::TopLevel, Parameters::Bare},
    {"case", StatementCode::Case, Context::InFunction, Parameters::Parenthesised},
    {"default", StatementCode::Default, Context::InFunction, Parameters::None},
    {"do", StatementCode::Do, Context::InFunction, Parameters::None},
    {"fetch", StatementCode::Fetch, Context::InFunction, Parameters::Parenthesised},
    {"file", StatementCode::File, Context::InFunction, Parameters::Parenthesised},
    {"firstWord", StatementCode::FirstWord, Context::InFunction, Parameters::None},
    {"for", StatementCode::For, Context::InFunction, Parameters::Parenthesised},
    {"halt", StatementCode::Halt, Context::InFunction, Parameters::Parenthesised},
    {"inspect", StatementCode::Inspect, Context::InFunction, Parameters::None},
    {"moveto", StatementCode::Moveto, Context::BelowTopLevel, Parameters::Parenthesised},
    {"object", StatementCode::Object, Context::Anywhere, Parameters::Bare},
    {"quit", StatementCode::Quit, Context::InFunction, Parameters::None},
    {"repeat", StatementCode::Repeat, Context::InFunction, Parameters::Parenthesised},
    {"restore", StatementCode::Restore, Context::TopLevel, Parameters::Parenthesised},
    {"return", StatementCode::Return, Context::InFunction, Parameters::Parenthesised},
    {"setTime", StatementCode::SetTime, Context::InFunction, Parameters::Parenthesised},
    {"setNoun", StatementCode::SetNoun, Context::BelowTopLevel, Parameters::Parenthesised},
    {"setPlayer", StatementCode::SetPlayer, Context::BelowTopLevel, Parameters::Parenthesised},
    {"split", StatementCode::Split, Context::InFunction, Parameters::Parenthesised},
    {"StatusLineFormat", StatementCode::StatusLineFormat, Context::InFunction, Parameters::Parenthesised},
    {"startDaemon", StatementCode::StartDaemon, Context::InFunction, Parameters::None},
    {"startTimer", StatementCode::StartTimer, Context::InFunction, Parameters::Parenthesised},
    {"stopDaemon", StatementCode::StopDaemon, Context::InFunction, Parameters::None},
    {"stopTimer", StatementCode::StopTimer, Context::InFunction, Parameters::None},
    {"switch", StatementCode::Switch, Context::InFunction, Parameters::Parenthesised},
    {"toggle", StatementCode::Toggle, Context::InFunction, Parameters::Parenthesised},
    {"while", StatementCode::While, Context::InFunction, Parameters::Parenthesised},
    {"openWin", StatementCode::OpenWin, Context::InFunction, Parameters::Parenthesised},
    {"closeWin", StatementCode::CloseWin, Context::InFunction, Parameters::None},
});

} // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and must not be
// freed. The comparison respects letter case: `write("x")` finds a row, `Write("x")` does not.
const tkeyword* findKeyword(std::string_view statement) {
    // The first match wins. At present no keyword is the beginning of another, so the order of
    // rows does not affect the result. A new keyword that begins with an existing one must stand
    // before it: `foreach` placed after `for` would never be found.
    for (const tkeyword& row : StatementKeywordTable) {
        // The one-character test quickly rules out most rows and does not change the result. It
        // calls front(), so no row may have an empty keyword. An empty statement matches nothing.
        if (statement.starts_with(row.keyword.front()) && statement.starts_with(row.keyword))
            return &row;
    }
    // Null is a regular result and no error: it stands for an expression such as `x=5`, for a
    // function header without a type, and for a misspelt keyword alike. The caller has to tell
    // these apart.
    return nullptr;
}

} // namespace orvel
