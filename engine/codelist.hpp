// The compiled statements of a story function.
#pragma once

#include "engine/argslist.hpp"
#include "engine/declaration.hpp"
#include "engine/formula.hpp"
#include "engine/global.hpp"

#include <vector>

namespace orvel {

enum class StatementCode {
    AddScores,
    BlockClose,
    BlockOpen,
    Box,
    Break,
    Case,
    Class,
    CloseWin,
    Default,
    Do,
    Else,
    Expression,
    Fetch,
    File,
    FirstWord,
    For,
    FunctionHeader,
    Halt,
    If,
    Inspect,
    Int,
    Moveto,
    Object,
    OpenWin,
    Quit,
    Repeat,
    Restore,
    Return,
    SetLong,
    SetNoun,
    SetPlayer,
    SetShort,
    SetTime,
    Split,
    StartDaemon,
    StartTimer,
    StatusLineFormat,
    StopDaemon,
    StopTimer,
    String,
    Switch,
    Toggle,
    Verb,
    Void,
    While,
    With,
    Write,
};

/// What a statement is aimed at: `lampe.with(an)`, `super.init()`.
enum class Aim { Function, Object, Super };

using TParameters = std::vector<Formula>;

struct tcode {
    StatementCode code = StatementCode::Expression;
    /// Where the separator that ends it stands.
    ProgramLine line = noLine;
    Aim aim = Aim::Function;
    /// Gives the object that it is aimed at.
    Formula prefix;
    /// All parameters in one, joined by commas.
    Formula parameterText;
    TParameters parameters;
    /// Of `int`, `string` and `object`.
    std::vector<Declaration> declarations;
    /// Of `case`: its parameter text as a value. None when it stands outside every `switch`.
    std::optional<Value> label;
};

using tcodelist = std::vector<tcode>;

/// A function as it was written. Its inherited copies share it.
struct FunctionCode {
    ValueType resultType = ValueType::Void;
    targslist arguments;
    tcodelist statements;
    /// The inheritance level of the class that it was written in; `super` looks below that.
    int classLevel = 0;
};

} // namespace orvel
