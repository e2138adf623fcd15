/*
 * Builds one program text from the main file and all that it includes, then replaces defined
 * names, removes comments and blanks, and compacts operators. Reading carries out the directives
 * line by line, but definitions are replaced only in the finished text, so they also affect lines
 * above them. Each source line leaves exactly one line mark, even if it is a directive or skipped.
 * The include list depends on that to trace a line of the joined text back to its file.
 */
#include "engine/scanner/preprocessor.hpp"

#include "engine/postfix.hpp"
#include "engine/strlib/charset.hpp"
#include "engine/strlib/text.hpp"

#include <algorithm>

namespace orvel {
namespace {

/// What follows the directive's word and the one character behind it, when the line is that directive.
std::optional<std::string_view> argumentOf(std::string_view directive, std::string_view line) {
    if (!line.starts_with(directive))
        return std::nullopt;
    return tail(line, directive.size() + 1);
}

// Judges characters outside literals and comments only. Umlauts fall outside the range, so they
// are an error in code but fine in a literal.
bool isProgramCharacter(char c) {
    return c > ' ' && c <= '~' && !contains("$'`", c);
}

/// Removes block comments, tabs, and blanks outside literals. Comments work inside literals too.
std::string cleanText(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    bool inString = false;
    bool inComment = false;
    ProgramLine line = 1;

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char previous = i > 0 ? text[i - 1] : '\0';
        bool keep = !inComment;
        switch (c) {
        case '\t': keep = false; break;
        case ' ': keep = inString; break;
        case '"': inString ^= !inComment; break;
        case '/':
            inComment = previous != '*' && (inComment || tail(text, i + 1).starts_with('*'));
            keep = !inComment && previous != '*';
            break;
        case lineMark:
            // A literal that runs over a line end gets a blank there, so its words stay apart when
            // extractLiterals removes the line mark.
            if (inString && !inComment && previous != '^')
                clean += ' ';
            // Kept even inside comments, or later lines would be reported with wrong numbers.
            keep = true;
            ++line;
            break;
        default:
            if (!inString && !inComment && !isProgramCharacter(c))
                throw LoadError(line, "Ungültiges Zeichen "_de + c);
        }
        if (keep)
            clean += c;
    }
    return clean;
}

} // namespace

LoadError cannotOpen(const Path& file) {
    return {noLine, "Datei " + fileNameOf(file) + " kann nicht geöffnet werden"_de};
}

Preprocessor::Preprocessor(Path mainFile, tfilelist& includeList)
    : mainFile_(std::move(mainFile)), includeList_(includeList) {}

// A name defined twice keeps its first replacement, as that one has used up the occurrences when
// the second gets its turn. An empty name would be found everywhere.
void Preprocessor::define(std::string name, std::string replacement) {
    if (name.empty())
        return;
    definedNames_.insert(name);
    defineList.push_back({std::move(name), std::move(replacement)});
}

std::string Preprocessor::run() {
    readSource(open(withDefaultExtension(mainFile_, sourceExtension)), fileNameOf(mainFile_));
    replaceDefines();
    return compactOperators(cleanText(text_));
}

// Each name is read from disk once. Callers hold the reference while nested includes add more
// files, so `files_` must keep its elements in place as it grows.
const Preprocessor::SourceFile& Preprocessor::open(const Path& name) {
    auto known = files_.find(name);
    if (known == files_.end()) {
        const std::optional<Path> path = findFile(name);
        const std::optional<std::string> text = path ? readTextFile(*path) : std::nullopt;
        if (!text || text->size() > maxTextSize)
            throw cannotOpen(name);
        std::error_code ignored;
        SourceFile file{*path, std::filesystem::canonical(*path, ignored), splitLines(*text), text->size()};
        known = files_.emplace(name, std::move(file)).first;
    }
    return known->second;
}

void Preprocessor::readSource(const SourceFile& file, std::string shownName) {
    // Counts a file each time it is included, cached or not, so repeated includes cannot grow the
    // text without limit.
    bytesRead_ += file.size;
    // The canonical path recognises a file under another spelling. It is removed after reading, so
    // including a file twice in a row is allowed and only a cycle fails.
    const bool includesItself = !filesBeingRead_.insert(file.canonicalPath).second;
    if (includesItself || filesBeingRead_.size() > maxNesting || bytesRead_ > maxTextSize)
        throw cannotOpen(file.path);

    ++fileCount_;
    Reading reading;
    reading.place = {std::move(shownName), 1};
    reading.includeFolder = file.path.parent_path();
    includeList_.beginStretch(lineCount_ + 1, reading.place);
    for (const std::string& line : file.lines) {
        readLine(line, reading);
        text_ += lineMark;
        ++lineCount_;
        ++reading.place.line;
    }
    filesBeingRead_.erase(file.canonicalPath);
}

void Preprocessor::readLine(std::string_view line, Reading& reading) {
    // Conditional regions do not nest, and a literal is no shelter from "#endif" or "//".
    if (contains(line, "#endif")) {
        reading.active = true;
    } else if (reading.active) {
        line = trimLeft(line.substr(0, line.find("//")));
        if (!runDirective(line, reading))
            text_ += line;
    }
}

bool Preprocessor::runDirective(std::string_view line, Reading& reading) {
    if (const auto definition = argumentOf("#define", line)) {
        const std::string_view text = trim(*definition);
        const std::string_view name = text.substr(0, text.find_first_of(" \t"));
        // `#define MAX  10` gives the name `MAX` and the text `10`. Without a text, the name is
        // deleted wherever it occurs.
        define(std::string(name), std::string(trim(text.substr(name.size()))));
    } else if (const auto quoted = argumentOf("#include", line)) {
        // The first and the last character are taken for the quotes, whatever they are.
        include(tail(quoted->substr(0, quoted->size() - 1), 1), reading);
    } else if (const auto wanted = argumentOf("#ifdef", line)) {
        reading.active = definedNames_.contains(trim(*wanted));
    } else if (const auto unwanted = argumentOf("#ifndef", line)) {
        reading.active = !definedNames_.contains(trim(*unwanted));
    } else {
        return false;
    }
    return true;
}

void Preprocessor::include(std::string_view name, Reading& reading) {
    const Path written = withDefaultExtension(pathFromText(name), sourceExtension);
    // A name with a folder is looked up from the main file, a bare name in the current include
    // folder.
    const SourceFile& file =
        open(written.has_parent_path() ? findStoryFile(written, mainFile_).value_or(written)
                                       : reading.includeFolder / written);
    readSource(file, std::string(name));
    includeList_.beginStretch(lineCount_ + 1, reading.place);
    // Later bare names are sought beside the file just included: after `lib/a`, a plain `b` means
    // the one in that folder.
    reading.includeFolder = file.path.parent_path();
}

void Preprocessor::replaceDefines() {
    // Plain text replacement, inside words and literals too, so a longer name must go first.
    std::ranges::stable_sort(defineList, std::greater(),
                             [](const tdefine& each) { return each.name.size(); });
    try {
        // With `MAX` as 5 and `MAXIMUM` as 9, `MAXIMUM` becomes 9 and not `5IMUM`. A replacement
        // may contain shorter names, which are replaced in their turn.
        for (const auto& [name, replacement] : defineList) {
            if (contains(text_, name))
                text_ = replaceAll(text_, name, replacement);
        }
    } catch (const StoryFault&) {
        // Loading and compiling catch LoadError, so the fault is passed on as one.
        throw cannotOpen(withDefaultExtension(mainFile_, sourceExtension));
    }
}

} // namespace orvel
