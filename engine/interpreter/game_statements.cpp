// The statements about score and clock, the current command, and the end of the game.
#include "engine/interpreter/interpreter.hpp"

#include "engine/postfix.hpp"

namespace orvel {
namespace {

/// The arguments of `halt`.
enum class Halt { AllObjects = 1, SecondObjects = 2, Turn = 3 };

/// Program text has no blanks outside its literals; what an author types into the inspector may.
std::string withoutBlanks(std::string_view typed) {
    std::string text;
    for (const std::string& word : ttokenizer(typed, " \t", "\""))
        text += word;
    return text;
}

std::optional<std::string> evaluateTyped(Runtime& runtime, ProgramLine line, tnode& context,
                                         std::string_view typed) {
    try {
        texpression evaluator(runtime);
        const Value value =
            evaluator.evaluate(line, context, Formula(toPostfix(compactOperators(withoutBlanks(typed)))));
        return evaluator.failed() ? std::nullopt : std::optional(value.text());
    } catch (const StoryFault&) {
        return std::nullopt;
    } catch (const NestingOverflow&) {
        return std::nullopt;
    }
}

/// An author's slip in the inspector must not halt the story.
class SilencedReports {
public:
    explicit SilencedReports(Host& host) : host_(host) { host_.SetErrorsEnabled(false); }
    ~SilencedReports() { host_.SetErrorsEnabled(true); }

    SilencedReports(const SilencedReports&) = delete;
    SilencedReports& operator=(const SilencedReports&) = delete;

private:
    Host& host_;
};

} // namespace

void tinterpreter::execAddScores(tnode& target, const tcode& statement) {
    evalArgs(target, statement);
    runtime_.FScore = wrapped(std::int64_t{runtime_.FScore} + slots_[0].toInt());
}

void tinterpreter::execSetTime(tnode& target, const tcode& statement) {
    evalArgs(target, statement);
    runtime_.FClock.setTime(slots_[0].toInt(), slots_[1].toInt());
}

/// Stories count the modes from 1, the status line from 0.
void tinterpreter::execStatusLineFormat(tnode& target, const tcode& statement) {
    evalArgs(target, statement);
    runtime_.FStatusMode = wrapped(std::int64_t{slots_[0].toInt()} - 1);
}

void tinterpreter::execSetNoun(tnode& target, const tcode& statement) {
    evalArgs(target, statement);
    const tnode* object = resolveObject(tree_.root(), slots_[0], statement.line);
    if (!object || object->shortNames()->aliases().empty())
        return fail(statement.line, "Klasse oder Objektvariable erwartet");
    runtime_.itWord = object->shortNames()->pronounTarget();
}

void tinterpreter::execHalt(tnode& target, const tcode& statement) {
    evalArgs(target, statement);
    switch (static_cast<Halt>(slots_[0].toInt())) {
    case Halt::AllObjects: runtime_.sentence.firstNounList.clear(); [[fallthrough]];
    case Halt::SecondObjects: runtime_.sentence.secondNounList.clear(); break;
    case Halt::Turn: runtime_.FNoTurn = true; break;
    }
}

void tinterpreter::execRepeat(tnode& target, const tcode& statement) {
    evalArgs(target, statement);
    runtime_.repeat = {tree_.findObject(slots_[0]), tree_.findObject(slots_[1])};
}

void tinterpreter::execQuit() {
    // A `StatusLine` that quits must not ask for itself.
    if (!runtime_.refreshesStatusLine)
        runtime_.host.UpdateStatusLine();
    runtime_.host.EndGame(true);
    throw Abort();
}

void tinterpreter::execInspect(tnode& target, const tcode& statement) {
    // A function that the author calls from the inspector does not open it again.
    if (runtime_.inspects)
        return;
    const ScopedValue inspecting(runtime_.inspects, true);
    const SilencedReports silenced(runtime_.host);
    const Inspection inspection{
        runtime_.includeList.mapSourceLine(statement.line), target.name(),
        [&](std::string_view typed) { return evaluateTyped(runtime_, statement.line, target, typed); }};
    if (!runtime_.host.Inspect(inspection)) {
        runtime_.host.EndGame(false);
        throw Abort();
    }
}

} // namespace orvel
