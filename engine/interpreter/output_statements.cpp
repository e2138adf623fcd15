// The statements that show the player something.
#include "engine/interpreter/interpreter.hpp"

#include "engine/scanner/compiled_story.hpp"

namespace orvel {
namespace {

/// A compiled story reads the scrambled copy in place of the text file.
std::optional<std::vector<std::string>> readLines(const Path& name, const Path& story) {
    const bool compiled = IsCompiledStory(story);
    const std::optional<Path> file = findStoryFile(compiled ? textCopyOf(name) : name, story);
    if (!file)
        return std::nullopt;
    const std::optional<std::string> bytes = compiled ? readFile(*file) : readTextFile(*file);
    if (!bytes)
        return std::nullopt;
    return compiled ? loadListScrambled(*bytes) : splitLines(*bytes);
}

} // namespace

void tinterpreter::execWrite(tnode& target, const tcode& statement) {
    runtime_.host.WriteText(evaluate(target, statement, statement.parameterText).text());
}

void tinterpreter::execBox(tnode& target, const tcode& statement) {
    evalArgs(target, statement);
    runtime_.host.ShowTextBox(slots_[0].text());
}

void tinterpreter::execOpenWin(tnode& target, const tcode& statement) {
    evalArgs(target, statement);
    runtime_.host.ShowPicture(slots_[1].text(), slots_[0].toInt(),
                              runtime_.includeList.mapSourceLine(statement.line));
}

/// file(name, label): neither is evaluated. With a label, only the lines from "#label" up to the next line
/// that begins with "#" are printed.
void tinterpreter::execFile(const tcode& statement) {
    const ttokenizer pieces(statement.parameterText.text(), ",");
    const std::string name = withoutQuotes(pieces.tokenAt(0));
    const std::string& label = pieces.tokenAt(1);
    const auto lines = readLines(pathFromText(name), runtime_.file);
    if (!lines)
        return fail(statement.line, "Textdatei nicht gefunden: " + name);

    bool printing = label.empty();
    for (const std::string& line : *lines) {
        if (!label.empty() && line.starts_with('#'))
            printing = !printing && tail(line, 1) == label;
        else if (printing)
            runtime_.host.WriteText(line);
    }
}

} // namespace orvel
