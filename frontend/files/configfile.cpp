/*
 * Holds the settings as lines in file order: reading searches them from the top, writing joins
 * them with CRLF.
 */
#include "frontend/files/configfile.hpp"

#include "engine/files.hpp"
#include "engine/strlib/charset.hpp"
#include "engine/strlib/text.hpp"

namespace orvel {

tconfig::tconfig(std::string_view bytes) {
    constexpr std::string_view byteOrderMark = "\uFEFF";
    // Left in place, the mark would become part of the first key, which would then match nothing.
    if (bytes.starts_with(byteOrderMark))
        bytes.remove_prefix(byteOrderMark.size());
    lines_ = isValidUtf8(bytes) ? splitLines(bytes) : splitLines(toUtf8(bytes));
}

void tconfig::addValue(std::string_view key, std::string_view value) {
    lines_.push_back(std::string(key) + '=' + lowerCaseName(value));
}

void tconfig::getValue(std::string_view key, std::string& value) const {
    for (const std::string& line : lines_) {
        // Lines without "=" are passed over, whatever they contain.
        if (contains(line, '=') && equalsIgnoringCase(before(line, '='), key)) {
            value = lowerCaseName(behind(line, '='));
            return;
        }
    }
}

std::string tconfig::bytes() const {
    std::string all;
    for (const std::string& line : lines_)
        all += line + "\r\n";
    return all;
}

} // namespace orvel
