/*
 * Three independent helpers that build a new string from a text and leave the codes in it for the
 * formatter to carry out later.
 */
#include "dosmachine/text/code_text.hpp"

#include "dosmachine/platform/counted_text.hpp"
#include "dosmachine/platform/letter_case.hpp"

namespace kvz {

std::string escapeTextCodes(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        // "50%" becomes "50/%" and "/" becomes "//", which the formatter prints as "%" and "/".
        if (character == '/' || character == '%')
            escaped += '/';
        escaped += character;
    }
    return escaped;
}

std::string capitalizeCodeText(std::string_view text) {
    // "/b" becomes "/B": the slash is set aside, as the letter behind it is the one to change.
    return text.starts_with('/') ? '/' + CapitalizeFirst(text.substr(1)) : CapitalizeFirst(text);
}

std::string ReplaceAll(std::string_view text, char placeholder, std::string_view replacement) {
    std::string result;
    for (const char character : text) {
        if (character == placeholder)
            result += replacement;
        else
            result += character;
    }
    // The cut comes after the replacing, so a long replacement can push the end of the text out.
    return cut(result, lineCapacity);
}

} // namespace kvz
