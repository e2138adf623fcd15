#include "engine/scanner/scanner.hpp"

#include "engine/scanner/compiled_story.hpp"
#include "engine/scanner/preprocessor.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <deque>
#include <iomanip>
#include <map>
#include <sstream>

namespace orvel {
namespace {

std::string today() {
    const std::time_t now = std::time(nullptr);
    std::ostringstream date;
    date << std::put_time(std::localtime(&now), "%y%m%d");
    return date.str();
}

std::string statisticsLine(std::size_t number, std::string_view label) {
    // The numbers stand right-aligned in a column of their own.
    constexpr int numberWidth = 6;
    std::ostringstream line;
    line << std::setw(numberWidth) << number << ' ' << label << '^';
    return line.str();
}

bool isSameFile(const Path& a, const Path& b) {
    std::error_code ignored;
    return std::filesystem::equivalent(a, b, ignored);
}

/// The text file of each copy to write. Nothing when a copy would destroy its source or serve two files.
std::optional<std::map<Path, Path>> planTextCopies(const std::vector<std::string>& names, const Path& story) {
    std::map<Path, Path> sourceOfCopy;
    for (const std::string& name : names) {
        const std::optional<Path> source = findStoryFile(pathFromText(name), story);
        if (!source)
            continue;
        // A compiled story finds its copies ignoring letter case, so one that is there in another spelling
        // is the one to replace.
        std::error_code ignored;
        const Path wanted = textCopyOf(*source);
        const Path copy = std::filesystem::weakly_canonical(findFile(wanted).value_or(wanted), ignored);
        const auto planned = std::ranges::find_if(sourceOfCopy, [&](const auto& other) {
            return lowerCaseName(other.first.native()) == lowerCaseName(copy.native());
        });
        if (isSameFile(copy, *source) ||
            (planned != sourceOfCopy.end() && !isSameFile(planned->second, *source)))
            return std::nullopt;
        sourceOfCopy.emplace(copy, *source);
    }
    return sourceOfCopy;
}

std::string convertTextFile(std::string_view text) {
    return saveListScrambled(splitLines(text));
}

/// Replaces the compiled story and its text copies together, or none of them. A text file that cannot be read
/// is skipped: the story reports it when it comes to need it.
bool writeWithTextCopies(const FileContent& story, const std::map<Path, Path>& sourceOfCopy) {
    std::deque<std::string> copies;
    std::vector<FileContent> files{story};
    for (const auto& [copy, source] : sourceOfCopy) {
        if (const std::optional<std::string> text = readTextFile(source))
            files.push_back({copy, copies.emplace_back(convertTextFile(*text))});
    }
    return replaceFiles(files);
}

} // namespace

bool tscanner::Compile(const Path& file) {
    if (IsCompiledStory(file)) {
        host_.ShowWarning(fileNameOf(file) + " ist bereits compiliert");
        return false;
    }
    const bool compiled = compileSource(file);
    if (!compiled)
        host_.ShowWarning(fileNameOf(file) + " kann nicht compiliert werden");
    return compiled;
}

bool tscanner::compileSource(const Path& file) {
    const std::string version = today();
    host_.WriteText("Compiliere " + fileNameOf(file) + " (Version " + version + ")^");
    const auto start = std::chrono::steady_clock::now();

    tfilelist includeList;
    Preprocessor preprocessor(file, includeList);
    std::optional<CompiledStoryFile> story;
    try {
        story = extractLiterals(preprocessor.run(), version);
    } catch (const LoadError& error) {
        report(error, includeList);
    }
    if (!story)
        return false;

    const auto copies = planTextCopies(story->textFiles, file);
    const std::string bytes = saveListScrambled(story->lines);
    const Path source = findFile(withDefaultExtension(file, sourceExtension)).value_or(file);
    if (!copies || !writeWithTextCopies({withExtension(source, compiledExtension), bytes}, *copies))
        return false;

    const auto seconds = std::chrono::round<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    host_.WriteText(statisticsLine(preprocessor.fileCount(), "Dateien"));
    host_.WriteText(statisticsLine(preprocessor.lineCount(), "Zeilen"));
    host_.WriteText(statisticsLine(bytes.size(), "Bytes Programmcode"));
    host_.WriteText(statisticsLine(story->textBytes, "Bytes Text"));
    host_.WriteText(statisticsLine(story->verbs, "Verben"));
    host_.WriteText(statisticsLine(story->actions, "Aktionen"));
    host_.WriteText(statisticsLine(story->classes, "Klassen"));
    host_.WriteText("compiliert in " + std::to_string(seconds.count()) + " Sekunden^");
    return true;
}

} // namespace orvel
