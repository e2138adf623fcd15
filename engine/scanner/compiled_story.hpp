// The compiled story: a scrambled list of the compile date, the program's string literals, and its cleaned
// text with a numbered reference in each literal's place.
#pragma once

#include "engine/files.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

struct CompiledStoryFile {
    /// The lines of the file.
    std::vector<std::string> lines;
    /// The names that `file` statements give.
    std::vector<std::string> textFiles;

    std::size_t textBytes = 0;
    std::size_t verbs = 0;
    std::size_t actions = 0;
    std::size_t classes = 0;
};

/// Nothing when the program has more literals than a reference can number.
std::optional<CompiledStoryFile> extractLiterals(std::string_view programText, std::string version);

/// The program text with its literals back in place; nothing when the lines are no compiled story.
std::optional<std::string> restoreLiterals(const std::vector<std::string>& lines);

/// The scrambled copy that a compiled story reads in place of a text file.
inline Path textCopyOf(const Path& textFile) {
    return withExtension(textFile, ".text");
}

} // namespace orvel
