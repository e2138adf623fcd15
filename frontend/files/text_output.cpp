/*
 * Reshapes text for three ways out of the program and leaves all reading and writing to the
 * callers. The screen lines and the wrapped text pass through line by line, while the quoted texts
 * of a source are picked out in one pass over its characters.
 */
#include "frontend/files/text_output.hpp"

#include "engine/strlib/charset.hpp"
#include "engine/strlib/text.hpp"

namespace orvel {

// A line that is empty or begins with a control character counts as blank, and blanks before the
// first text are dropped because `file` is still empty then. So "", "A", "", "B" gives "A", a
// blank line and "B".
std::string exportedText(const std::vector<std::string>& screenLines) {
    std::string file;
    for (const std::string& line : screenLines) {
        if (!line.empty() && !isControl(line.front()))
            file += toUtf8(line) + "\r\n";
        else if (!file.empty())
            file += "\r\n";
    }
    return file;
}

std::string wrapForPrinting(std::string_view text) {
    constexpr std::size_t width = 64;

    std::string wrapped;
    for (const std::string& line : splitLines(trim(text))) {
        std::string_view rest = line;
        while (rest.size() > width) {
            // Searches 65 columns, so that a blank right behind the 64th still leaves a full line
            // of 64.
            const std::size_t blank = rest.substr(0, width + 1).rfind(' ');
            const bool atBlank = blank != std::string_view::npos;
            wrapped.append(rest.substr(0, atBlank ? blank : width)) += '\n';
            rest.remove_prefix(atBlank ? blank + 1 : width);
        }
        wrapped.append(rest) += '\n';
    }
    return std::string(trim(wrapped));
}

std::string extractTexts(std::string_view source) {
    std::string texts;
    bool inside = false;
    for (const char c : source) {
        if (c == '"') {
            if (inside)
                texts += "\r\n";
            inside = !inside;
        } else if (inside && (!isControl(c) || c == '\r' || c == '\n')) {
            texts += c;
        }
    }
    return texts;
}

Path extractedTextName(const Path& source) {
    return withExtension("t_" + lowerCaseName(source.filename().native()), ".txt");
}

} // namespace orvel
