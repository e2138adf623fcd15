#include "engine/scanner/scanner.hpp"

#include "engine/scanner/compiled_story.hpp"
#include "engine/scanner/preprocessor.hpp"
#include "engine/scanner/statement_compiler.hpp"

namespace orvel {
namespace {

std::string readSource(Program& program) {
    Preprocessor preprocessor(program.file, program.includeList);
    // Compiling does not define it, so an author can keep test commands from players.
    preprocessor.define("SYSTEM", "0");
    return preprocessor.run();
}

std::string readCompiledStory(Program& program) {
    const std::vector<std::string> lines = loadListScrambled(readFile(program.file).value_or(""));
    std::optional<std::string> text = restoreLiterals(lines);
    if (!text)
        throw cannotOpen(program.file);
    program.FSerial = lines.front().substr(0, program.FSerial.size());
    program.includeList.beginStretch(1, {fileNameOf(program.file), 1});
    return std::move(*text);
}

} // namespace

bool tscanner::load(const Path& file, Program& program) {
    // The working folder may have changed by the time that the story asks for a text file.
    std::error_code ignored;
    program.file = std::filesystem::absolute(file, ignored);
    try {
        parseProgram(IsCompiledStory(file) ? readCompiledStory(program) : readSource(program), program);
        return true;
    } catch (const LoadError& error) {
        report(error, program.includeList);
        return false;
    }
}

void tscanner::report(const LoadError& error, const tfilelist& includeList) {
    host_.ReportError(includeList.placeToReport(error.line), error.message);
}

} // namespace orvel
