/*
 * Runs a story function by stepping through its compiled statements and handing each to the
 * handler for its code. Calls by name and calls from expressions meet in one routine, which sets
 * up the function's variables, binds the arguments and starts the statement loop. A statement
 * works on the function itself, on an object named by its prefix, or on the function with
 * overrides hidden. Handlers share the evaluated parameters, the statement position and an error
 * flag; once the flag is set, the loop ends before the next statement. An abort or lack of memory
 * also sets it, but travels on to the caller.
 */
#include "engine/interpreter/interpreter.hpp"

namespace orvel {
namespace {

/// Calls alone can keep a story busy for ever, so they too let the window breathe now and then.
constexpr std::uint32_t callsBetweenMessageChecks = 1024;

/// A function has one list of variables. A call that begins while another of the same function is under way
/// sets that one's variables aside; the outermost call leaves its own behind.
class Activation {
public:
    explicit Activation(tnode& function) : function_(function) {
        // The exchange leaves an empty list, so the inner call binds its arguments without
        // touching the outer one's.
        if (function.isRunning)
            outerVariables_ = std::exchange(function.variables, tvarlist());
        function.isRunning = true;
    }

    // An inner call leaves isRunning set, because the outer call is still under way. Only the call
    // that set nothing aside clears it.
    ~Activation() {
        if (outerVariables_)
            function_.variables = std::move(*outerVariables_);
        else
            function_.isRunning = false;
    }

    // A copy would put the variables back, or clear the mark, a second time.
    Activation(const Activation&) = delete;
    Activation& operator=(const Activation&) = delete;

private:
    tnode& function_;
    std::optional<tvarlist> outerVariables_;
};

/// The report for a StoryFault in a statement.
std::string_view faultMessage(StatementCode code) {
    switch (code) {
    case StatementCode::For:
    case StatementCode::Split: return "Syntaxfehler";
    case StatementCode::Fetch: return "Syntaxfehler in fetch";
    // A moveto outside an object throws from objectOf and so gets the same report as a refused
    // move.
    case StatementCode::Moveto: return unreachableTarget;
    default: return "Syntaxfehler oder unbekannter Bezeichner";
    }
}

} // namespace

Value tinterpreter::callFunction(tnode& node, Symbol name, std::span<const Value> arguments) {
    tnode* function = node.findUp(name);
    // A node of that name that is no function is reported just like a missing one.
    if (!function || !function->isFunction()) {
        fail(noLine, "Funktion " + name.text() + " nicht deklariert");
        return result_;
    }
    try {
        return callFromExpression(noLine, *function, arguments);
    } catch (const NestingOverflow&) {
        // Nothing is reported here, but the flag keeps this interpreter from running further
        // statements. callFromExpression has no such handler.
        errorFlag_ = true;
        return result_;
    }
}

Value tinterpreter::callFromExpression(ProgramLine line, tnode& function, std::span<const Value> arguments) {
    return call(line, function, arguments);
}

Value tinterpreter::callFromExpression(ProgramLine line, tnode& function,
                                       std::span<const std::int32_t> arguments) {
    return call(line, function, arguments);
}

template <class Argument>
Value tinterpreter::call(ProgramLine line, tnode& function, std::span<const Argument> arguments) {
    const ScopedValue deeper(runtime_.callDepth, runtime_.callDepth + 1);
    // Must come before bind, which writes into function.variables: in a recursive call those still
    // belong to the outer call until they are set aside.
    const Activation activation(function);
    // Arguments that do not fit skip the body without setting errorFlag_, so this interpreter can
    // still run other calls.
    if (const auto error = function.code->arguments.bind(arguments, function.variables))
        runtime_.ReportError(line, *error);
    else
        runStatements(function);
    return result_;
}

// Every story spends its time in the statement loop and the evaluations below: each is inlined whole.
[[gnu::flatten]] void tinterpreter::runStatements(tnode& function) {
    // The count belongs to the runtime, so calls on different interpreters add up: the check comes
    // at 1024, 2048 and so on.
    if (++runtime_.callCount % callsBetweenMessageChecks == 0)
        runtime_.host.checkMessages();

    statements_ = &function.code->statements;
    // Nothing changes a function's statements while it runs.
    const std::span<const tcode> statements = *statements_;
    // The call starts at depth 0 with no open loops, whatever an earlier call on this interpreter
    // left.
    blockDepth_ = 0;
    loops_.clear();
    // The increment follows the handler too: one that sets pc_ to 7 makes statement 8 the next to
    // run.
    for (pc_ = 0; !errorFlag_ && pc_ < statements.size(); ++pc_) {
        const tcode& statement = statements[pc_];
        try {
            if (statement.aim == Aim::Function)
                execute(function, statement);
            else
                runAimed(function, statement);
        } catch (const StoryFault&) {
            // The fault ends here as a report. The loop then stops on the flag, and the call
            // returns normally.
            fail(statement.line, faultMessage(statement.code));
        } catch (const Abort&) {
            errorFlag_ = true;
            throw;
        } catch (const OutOfMemory&) {
            errorFlag_ = true;
            throw;
        } catch (const std::bad_alloc&) {
            errorFlag_ = true;
            // Adds the line of the statement that ran out. Outer calls pass the OutOfMemory on
            // unchanged, so the innermost line survives.
            throw OutOfMemory(statement.line);
        }
    }
}

void tinterpreter::runAimed(tnode& function, const tcode& statement) {
    if (statement.aim == Aim::Super) {
        // Has to live until execute returns, as its destruction makes the overrides visible again.
        const SuperLookup superLookup(function);
        return execute(function, statement);
    }
    const Value name = evaluator_.evaluate(noLine, function, statement.prefix);
    // From here the object is the target in the function's place, so parameters are evaluated in
    // its context. A failed lookup has already been reported.
    if (tnode* object = resolveObject(function, name, statement.line)) {
        object->caller = &function;
        execute(*object, statement);
    }
}

void tinterpreter::execute(tnode& target, const tcode& statement) {
    // There is no default label, so a compiler that checks switches over enums can point out a
    // code without a case.
    switch (statement.code) {
    case StatementCode::Expression: evaluate(target, statement, statement.parameterText); break;
    case StatementCode::Int:
    case StatementCode::String:
    case StatementCode::Object: execDeclaration(target, statement); break;

    case StatementCode::BlockOpen: ++blockDepth_; break;
    case StatementCode::BlockClose: execBlockClose(target, statement); break;
    case StatementCode::If: execIf(target, statement); break;
    case StatementCode::Else: skipBlock(); break;
    case StatementCode::Do: execDo(); break;
    case StatementCode::While: execWhile(target, statement); break;
    case StatementCode::For: execFor(target, statement); break;
    case StatementCode::Fetch: execFetch(target, statement); break;
    case StatementCode::Switch: execSwitch(target, statement); break;
    case StatementCode::Case: execCase(statement); break;
    case StatementCode::Break: execBreak(); break;
    case StatementCode::Return: execReturn(target, statement); break;

    case StatementCode::Moveto: execMoveto(target, statement); break;
    case StatementCode::With: execWith(target, statement); break;
    case StatementCode::Toggle: execToggle(target, statement); break;
    case StatementCode::SetLong: execSetLong(target, statement); break;
    case StatementCode::SetShort: execSetShort(target, statement); break;
    case StatementCode::SetPlayer: execSetPlayer(target, statement); break;
    case StatementCode::Split: execSplit(target, statement); break;
    case StatementCode::StartDaemon: tree_.schedule.startDaemon(target.owner()); break;
    case StatementCode::StopDaemon: tree_.schedule.stopDaemon(target.owner()); break;
    case StatementCode::StartTimer: execStartTimer(target, statement); break;
    case StatementCode::StopTimer: tree_.schedule.stopTimers(target.owner()); break;

    case StatementCode::AddScores: execAddScores(target, statement); break;
    case StatementCode::SetTime: execSetTime(target, statement); break;
    case StatementCode::StatusLineFormat: execStatusLineFormat(target, statement); break;
    case StatementCode::SetNoun: execSetNoun(target, statement); break;
    case StatementCode::FirstWord: runtime_.sentence.resetWordPointer(); break;
    case StatementCode::Halt: execHalt(target, statement); break;
    case StatementCode::Repeat: execRepeat(target, statement); break;
    case StatementCode::Inspect: execInspect(target, statement); break;
    // Needs no break, since execQuit always throws.
    case StatementCode::Quit: execQuit();

    case StatementCode::Write: execWrite(target, statement); break;
    case StatementCode::Box: execBox(target, statement); break;
    case StatementCode::File: execFile(statement); break;
    case StatementCode::OpenWin: execOpenWin(target, statement); break;
    case StatementCode::CloseWin: runtime_.host.ClosePicture(); break;

    // `default` is only a mark, and the rest is the statement compiler's business.
    case StatementCode::Default:
    case StatementCode::Class:
    case StatementCode::FunctionHeader:
    case StatementCode::Restore:
    case StatementCode::Verb:
    case StatementCode::Void: break;
    }
}

void tinterpreter::execDeclaration(tnode& target, const tcode& statement) {
    for (const Declaration& declaration : statement.declarations) {
        // A refused declaration does not end the loop: the remaining ones are still tried, and the
        // function stops after this statement.
        if (const auto error = target.variables.declare(declaration))
            fail(statement.line, *error);
    }
}

[[gnu::flatten]] void tinterpreter::evalArgs(tnode& target, const tcode& statement) {
    try {
        const std::size_t count = std::min(statement.parameters.size(), evaluatedParameterCount);
        for (std::size_t i = 0; i < count && !evaluator_.failed(); ++i) {
            Value value = evaluate(target, statement, statement.parameters[i]);
            if (i < slots_.size())
                slots_[i] = std::move(value);
        }
    } catch (const StoryFault&) {
        // Because the fault is caught here, the calling handler carries on with whatever slots_
        // holds. One that must not do so has to test errorFlag_ itself.
        fail(statement.line, "Falsche Anzahl von Parametern oder Syntaxfehler");
    }
}

tnode* tinterpreter::resolveObject(const tnode& node, const Value& name, ProgramLine line) {
    tnode* object = tree_.resolveObject(node, name);
    if (!object)
        fail(line, undeclaredClass(name));
    return object;
}

void tinterpreter::fail(ProgramLine line, std::string_view message) {
    // Only marks the failure and does not throw, so a handler must return by itself if the rest of
    // its work should not happen.
    errorFlag_ = true;
    runtime_.ReportError(line, message);
}

} // namespace orvel
