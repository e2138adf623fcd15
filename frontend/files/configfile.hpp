// The lines of the settings file, each a key, "=" and a value in lower case. Its text is UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvel {

class tconfig {
public:
    tconfig() = default;
    /// Bytes that are not UTF-8 are taken for Windows-1252.
    explicit tconfig(std::string_view bytes);

    void addValue(std::string_view key, std::string_view value);
    /// Takes the first line with that key, in any letter case. Without one, `value` stays as it is.
    void getValue(std::string_view key, std::string& value) const;

    std::string bytes() const;

private:
    std::vector<std::string> lines_;
};

} // namespace orvel
