// Joins a story's source files into one program text and cleans it for the statement compiler.
#pragma once

#include "engine/files.hpp"
#include "engine/scanner/source_map.hpp"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace orvel {

/// Follows every source line in the program text.
constexpr char lineMark = static_cast<char>(0xFE);

/// The error for a story file, or a text made of such files, that cannot be had.
LoadError cannotOpen(const Path& file);

class Preprocessor {
public:
    /// Notes in the include list where the lines come from.
    Preprocessor(Path mainFile, tfilelist& includeList);

    void define(std::string name, std::string replacement);

    /// The program text: no blanks or comments outside literals, defines replaced, operators compacted.
    /// Throws LoadError.
    std::string run();

    int fileCount() const { return fileCount_; }
    int lineCount() const { return lineCount_; }

private:
    struct tdefine {
        std::string name;
        std::string replacement;
    };
    struct SourceFile {
        Path path;
        Path canonicalPath;
        std::vector<std::string> lines;
        std::size_t size;
    };
    /// The state of one file while it is read.
    struct Reading {
        SourcePlace place;
        /// Where an include name without a folder is looked for.
        Path includeFolder;
        bool active = true;
    };

    const SourceFile& open(const Path& name);
    void readSource(const SourceFile& file, std::string shownName);
    void readLine(std::string_view line, Reading& reading);
    bool runDirective(std::string_view line, Reading& reading);
    void include(std::string_view name, Reading& reading);
    void replaceDefines();

    Path mainFile_;
    tfilelist& includeList_;
    std::vector<tdefine> defineList;
    std::set<std::string, std::less<>> definedNames_;

    std::map<Path, SourceFile> files_;
    std::set<Path> filesBeingRead_;
    std::size_t bytesRead_ = 0;

    std::string text_;
    int fileCount_ = 0;
    int lineCount_ = 0;
};

} // namespace orvel
