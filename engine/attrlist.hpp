// The attributes of an object: names that it has or lacks, whatever their letter case.
#pragma once

#include "engine/strlib/scrambling.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace orvel {

class TAttrList {
public:
    /// Applies `offen,~verschlossen`: adds each name, or removes it when "~" stands in front.
    void withAttr(std::string_view text);
    bool hasAttr(std::string_view name) const;

    std::size_t count() const { return names_.size(); }

    void save(ByteWriter& file) const;
    void read(ByteReader& file);

private:
    std::vector<std::string> names_;
};

} // namespace orvel
