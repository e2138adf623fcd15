/*
 * Builds enumerations in `ListBuffer`, one item late: each new item first moves the pending one
 * into the buffer, so that the last can be joined by the conjunction instead of a comma. A list
 * therefore runs from `ListBegin` through the adding methods to `ListFinish`, and is incomplete
 * until then. The gender of the whole is left in the record of `listObject`. Objects named by
 * `enumerate` go into `ListedObjects`, which later enumerations pass over.
 */
#include "dosmachine/text/lists.hpp"

#include "dosmachine/platform/counted_text.hpp"

#include <algorithm>
#include <optional>

namespace kvz {

const std::string& Lists::ListObjects(const ByteSet& objects, Case grammaticalCase) {
    enumerate(objects, grammaticalCase, !world_.has(ListBit::NoGroups));
    return ListBuffer;
}

void Lists::ListBegin() {
    world_.set(Register::ListCount, 0);
    ListBuffer.clear();
    ListPending.clear();
    ListPlural = false;
}

void Lists::ListAddText(std::string_view item) {
    appendPending(", ");
    ListPending = cut(item, lineCapacity);
    ++world_.reg(Register::ListCount);
}

void Lists::ListAddIndefinite(ObjectId object) {
    addObject('u', object);
}

void Lists::ListAddDefinite(ObjectId object) {
    addObject('b', object);
}

void Lists::ListFinish(std::string_view conjunction) {
    appendPending(conjunction);
    // An empty list counts as masculine, as does a list of one object that is not plural.
    world_.objects[listObject].gender = ListPlural ? Gender::Plural : Gender::Masculine;
}

void Lists::fillInCase(Case grammaticalCase) {
    std::ranges::replace(ListBuffer, CasePlaceholder, static_cast<char>('0' + toByte(grammaticalCase)));
}

void Lists::enumerate(const ByteSet& objects, Case grammaticalCase, bool mergeGroups) {
    ListBegin();
    int items = 0;
    std::optional<Gender> groupGender;
    for (const ObjectId object : objects) {
        // Merged members are marked as listed by `addGroup`, so the loop skips them when it
        // reaches them later.
        if (!world_.movables().contains(object) || ListedObjects.contains(object))
            continue;
        ++items;
        const ByteSet members = mergeGroups ? unlistedOfGroup(objects, object) : ByteSet();
        // A single remaining member goes by its own name, not by that of its group.
        if (members.size() > 1) {
            groupGender = addGroup(members, grammaticalCase);
        } else {
            addObject(world_.has(ListBit::Definite) ? 'b' : 'u', object);
            ListedObjects.insert(object);
        }
    }
    ListFinish(world_.has(ListBit::Or) ? " oder " : " und ");
    // When one merged group is the whole list, its gender replaces the one that `ListFinish` has
    // just set, so this has to come after it.
    if (items == 1 && groupGender)
        world_.objects[listObject].gender = *groupGender;
}

void Lists::appendPending(std::string_view separator) {
    // The count is raised after this call when an item is added. For A, B and C, adding B stores
    // "A", adding C stores ", B", and finishing with " und " stores " und C", which makes "A, B
    // und C".
    if (world_.reg(Register::ListCount) > 1)
        appendCut(ListBuffer, separator, textCapacity);
    appendCut(ListBuffer, ListPending, textCapacity);
}

void Lists::addObject(char codeLetter, ObjectId object) {
    std::string code = ObjectRefCode(codeLetter, object, Case::Nominative);
    // The nominative is a dummy: the last character of the code is the case, and it stays open
    // until `fillInCase` puts a digit there.
    code.back() = CasePlaceholder;
    ListAddText(code);
    // The count already includes this item.
    if (world_.reg(Register::ListCount) > 1 || world_.objects[object].gender == Gender::Plural)
        ListPlural = true;
}

/// "zwei Münzen", followed by the members when they have words of their own. Returns the item's gender.
Gender Lists::addGroup(const ByteSet& members, Case grammaticalCase) {
    const ObjectId group = world_.objects[members.lowest()].group;
    if (world_.AnonymousMembers.contains(members.lowest())) {
        ListAddText(names_.CountedNameIndefinite(group, grammaticalCase, members.size()));
        ListedObjects = ListedObjects | members;
        ListPlural = true;
        return Gender::Plural;
    }
    // Built before `ListAddText` is called, since the inner enumeration works in the same buffer,
    // pending item and count.
    const std::string list = memberList(members, grammaticalCase);
    ListAddText(names_.CountedNameIndefinite(group, grammaticalCase, members.size()) + "/0+" +
                (world_.has(ListBit::MembersAfterComma) ? ", " + list : " (" + list + ")") + "/0-");
    return world_.objects[group].altGender;
}

/// Those of the objects, from `first` on, that share its group; none when it has no group.
ByteSet Lists::unlistedOfGroup(const ByteSet& objects, ObjectId first) const {
    ByteSet members;
    const ObjectId group = world_.objects[first].group;
    // Without this, all objects that have no group would be merged as if they shared one.
    if (group == noObject)
        return members;
    for (const ObjectId object : objects) {
        if (object >= first && object <= world_.counts.objects && world_.objects[object].group == group &&
            !ListedObjects.contains(object))
            members.insert(object);
    }
    return members;
}

std::string Lists::memberList(const ByteSet& members, Case grammaticalCase) {
    // The outer list is set aside while the members are enumerated in its place, and comes back
    // when these guards end, after the result has been copied.
    const ScopedValue outerBuffer(ListBuffer, "");
    const ScopedValue outerPending(ListPending, "");
    const ScopedValue outerCount(world_.reg(Register::ListCount), 0);
    // Merging has to be off here: the members share a group, so they would be merged again and the
    // calls would not end.
    enumerate(members, grammaticalCase, false);
    return ListBuffer;
}

} // namespace kvz
