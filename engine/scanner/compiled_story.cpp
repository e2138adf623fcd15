/*
 * Splits program text into literals and code for the compiled story, and joins them again. Both
 * directions rely on one layout of the lines: the version at index 0, then the literals, then the
 * program as the last line. A literal's reference number is its index in that list, so inserting
 * or reordering lines would break the references.
 */
#include "engine/scanner/compiled_story.hpp"

#include "engine/scanner/preprocessor.hpp"
#include "engine/strlib/charset.hpp"
#include "engine/strlib/text.hpp"

#include <set>

namespace orvel {
namespace {

constexpr char referenceMark = static_cast<char>(0xFD);
constexpr std::size_t maxReferenceDigits = 4;
constexpr std::size_t maxLiterals = 9999;

std::size_t occurrences(std::string_view text, std::string_view word) {
    std::size_t count = 0;
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

// Ignores the last character, which is the "(" in `file("intro.txt")`.
bool endsInFileStatement(std::string_view code) {
    return !code.empty() && code.substr(0, code.size() - 1).ends_with("file");
}

} // namespace

std::optional<CompiledStoryFile> extractLiterals(std::string_view programText, std::string version) {
    CompiledStoryFile file;
    file.lines.push_back(std::move(version));
    std::string program;
    std::set<std::string> actions;
    bool verbSeen = false;

    for (std::string_view rest = programText;;) {
        const std::string_view code = before(rest, '"');
        // The statistics begin at the first literal, when there is one.
        if (file.lines.size() > 1 || code.size() == rest.size()) {
            file.verbs += occurrences(code, "verb");
            file.classes += occurrences(code, "class");
            verbSeen = verbSeen || contains(code, "verb");
        }
        // Without a complete pair of quotes left, the remainder is program text, even if it holds
        // a single quote.
        if (!contains(behind(rest, '"'), '"')) {
            program += rest;
            break;
        }
        // The current size is the number that the next literal would get, so 9999 is the last one,
        // which just fits into maxReferenceDigits.
        if (file.lines.size() > maxLiterals)
            return std::nullopt;

        std::string literal(before(behind(rest, '"'), '"'));
        rest = behind(behind(rest, '"'), '"');
        file.textBytes += literal.size();
        // Each literal has to fit on one line of the file. The byte count above still includes the
        // line marks.
        std::erase(literal, lineMark);
        if (endsInFileStatement(code))
            file.textFiles.push_back(literal);
        // Takes the text up to the next comma as the action: `verb("take",TakeIt,` adds `takeit`.
        // The set counts an action shared by several verbs once.
        if (verbSeen && rest.starts_with(',')) {
            actions.insert(lowerCase(before(rest.substr(1), ',')));
            verbSeen = false;
        }
        // The quotes stay in the program around the mark and number, so restoring replaces only
        // what is between them.
        program.append(code)
            .append({'"', referenceMark})
            .append(std::to_string(file.lines.size()))
            .append("\"");
        file.lines.push_back(std::move(literal));
    }

    file.actions = actions.size();
    file.lines.push_back(std::move(program));
    return file;
}

std::optional<std::string> restoreLiterals(const std::vector<std::string>& lines) {
    if (lines.size() < 2)
        return std::nullopt;

    std::string program;
    std::string_view rest = lines.back();
    while (contains(rest, referenceMark)) {
        program += before(rest, referenceMark);
        rest = behind(rest, referenceMark);
        std::string_view digits = rest.substr(0, maxReferenceDigits);
        // Stops at the first character that is no digit, usually the closing quote.
        digits = digits.substr(0, digits.find_first_not_of("0123456789"));
        const auto number = static_cast<std::size_t>(parseInt(digits));
        // Index 0 is the version and the last index the program itself: with five lines only 1 to
        // 3 are literals. The size is checked before appending, as one literal may be referred to
        // many times.
        if (number < 1 || number >= lines.size() - 1 || program.size() + lines[number].size() > maxTextSize)
            return std::nullopt;
        program += lines[number];
        rest.remove_prefix(digits.size());
    }
    program += rest;
    return program;
}

} // namespace orvel
