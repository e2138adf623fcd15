// Enumerations of objects. They are built as text codes, and the message that prints one chooses its case.
#pragma once

#include "dosmachine/text/names.hpp"

#include <string>
#include <string_view>

namespace kvz {

/// Stands in `ListBuffer` where a text code wants its case.
constexpr char CasePlaceholder = 16;

class Lists {
public:
    Lists(World& world, Names& names) : world_(world), names_(names) {}

    /// Enumerates, into `ListBuffer`, the movable objects of a set that have not been listed yet.
    /// Members of one group are merged, and only their names take the given case.
    const std::string& ListObjects(const ByteSet& objects, Case grammaticalCase);

    // An enumeration piece by piece. The register `ListCount` counts its items.

    void ListBegin();
    void ListAddText(std::string_view item);
    void ListAddIndefinite(ObjectId object);
    void ListAddDefinite(ObjectId object);

    /// The conjunction brings its blanks: " und ".
    void ListFinish(std::string_view conjunction);

    /// Replaces each `CasePlaceholder` in `ListBuffer`, for good.
    void fillInCase(Case grammaticalCase);

    /// The last enumeration, or any other text that a message is to show.
    std::string ListBuffer;

    /// The objects that this command's enumerations have named.
    ByteSet ListedObjects;

private:
    void enumerate(const ByteSet& objects, Case grammaticalCase, bool mergeGroups);
    void appendPending(std::string_view separator);
    void addObject(char codeLetter, ObjectId object);
    Gender addGroup(const ByteSet& members, Case grammaticalCase);
    ByteSet unlistedOfGroup(const ByteSet& objects, ObjectId first) const;
    std::string memberList(const ByteSet& members, Case grammaticalCase);

    World& world_;
    Names& names_;
    std::string ListPending; ///< The newest item, until it is known which word joins it to the others.
    bool ListPlural = false;
};

} // namespace kvz
