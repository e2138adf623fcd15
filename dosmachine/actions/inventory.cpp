/*
 * Shows the player's belongings in one of two styles chosen by a register. The tree style walks
 * recursively from the player through the held objects and prints an indented line for each item
 * or group. The sentence style prints a list of the loose things, one of the worn things, and then
 * the contents of whatever the player holds. Both report whether they found anything, which
 * decides about the message for empty hands, and both work with the shared set of listed objects,
 * which has to be cleared beforehand.
 */
#include "dosmachine/actions/inventory.hpp"

#include "dosmachine/actions/contents.hpp"
#include "dosmachine/platform/counted_text.hpp"

#include <utility>

namespace kvz {

namespace {

constexpr Byte treeStyle = 0;

// Unlisted objects are left out of both styles, so a player who holds nothing else appears to have
// nothing.
bool isCounted(const World& world, ObjectId object, Byte holder, Relation relation) {
    return world.IsPlacedAt(object, holder, relation) && !world.has(object, ObjectFlag::Unlisted);
}

// Prints the tree depth first: InventoryTree picks the relations to show for a holder, printBranch
// prints the objects in one relation and calls InventoryTree again for each ungrouped one. It
// keeps a reference to the context and is meant for a single print() call, since begun_ is not
// reset.
class TreePrinter {
public:
    explicit TreePrinter(ActionContext& context) : context_(context), world_(context.world) {}

    /// Returns whether there was anything.
    bool print() {
        InventoryTree(withPlayer, 0);
        return begun_;
    }

private:
    void InventoryTree(Byte holder, int depth) {
        // Loose and worn are asked for at the top alone, where the holder is the player. Deeper
        // levels hold things in, on or as part of an object.
        if (depth == 0) {
            printBranch(holder, Relation::Loose, depth);
            printBranch(holder, Relation::Worn, depth);
        }
        // What is inside a shut holder stays hidden unless the holder is open to view.
        if (!world_.isShut(holder) || world_.has(holder, ObjectFlag::OpenToView))
            printBranch(holder, Relation::In, depth);
        printBranch(holder, Relation::On, depth);
        printBranch(holder, Relation::PartOf, depth);
    }

    void printBranch(Byte holder, Relation relation, int depth) {
        ByteSet& listed = context_.lists.ListedObjects;
        const std::string suffix = relation == Relation::Worn ? " (angezogen)" : "";
        for (const ObjectId object : world_.movables()) {
            // The listed set keeps an object from getting a second line when an earlier one has
            // covered it.
            if (!isCounted(world_, object, holder, relation) || listed.contains(object))
                continue;
            // The heading waits for the first item, so an empty inventory prints none; exchange()
            // makes sure it appears once, however deep the recursion is.
            if (!std::exchange(begun_, true))
                context_.print(Message::InventoryHeading);

            // Members of a group share one line and get no branch for their contents here; an
            // object without a group gets its own line and its contents one level deeper.
            if (world_.objects[object].group != noObject) {
                context_.lists.ListObjects(groupFrom(object), Case::Accusative);
                printLine("/l1" + suffix, depth);
            } else {
                // Marked before the recursion, so that the deeper levels already see this object
                // as listed.
                listed.insert(object);
                printLine(ObjectRefCode('u', object, Case::Accusative) + suffix, depth);
                InventoryTree(object, depth + 1);
            }
        }
    }

    /// The object and the later members of its group in the same place.
    ByteSet groupFrom(ObjectId first) const {
        const ObjectRecord& record = world_.objects[first];
        ByteSet members;
        // Starting at the first member is enough, because printBranch goes through the objects in
        // the same ascending order.
        for (const ObjectId object : NumberRange(first, world_.counts.movables)) {
            if (world_.objects[object].group == record.group &&
                world_.IsPlacedAt(object, record.holder, record.relation))
                members.insert(object);
        }
        return members;
    }

    /// What wraps hangs below the start of the item.
    void printLine(const std::string& item, int depth) {
        // Each level indents by half the tab width, rounded down: a width of 5 gives 2 spaces per
        // level, so 6 at depth 3.
        const std::string indent(depth * (world_.reg(Register::TabWidth) / 2), ' ');
        // The column is written as a character counted from '@' as zero. An indent of 4 and a
        // prefix of 2 characters give '@' + 6, which is 'F'. The '@' at the end of the line sets
        // the column back to zero.
        const char column = static_cast<char>('@' + indent.size() + ItemPrefix.size());
        context_.formatter.PrintText("/x" + cut(indent + "/:/|+" + column, nameCapacity) + item + "/|+@");
    }

    ActionContext& context_;
    const World& world_;
    bool begun_ = false;
};

bool listWithPlayer(ActionContext& context, Relation relation, Message introduction) {
    const World& world = context.world;
    ByteSet objects;
    for (const ObjectId object : world.movables())
        objects.set(object, isCounted(world, object, withPlayer, relation));
    // The list must be built before the introduction is printed, as the list count tells whether
    // there is anything to introduce.
    context.lists.ListObjects(objects, Case::Accusative);
    const bool anything = world.isSet(Register::ListCount);
    if (anything)
        context.print(introduction);
    return anything;
}

bool printSentences(ActionContext& context) {
    bool anything = listWithPlayer(context, Relation::Loose, Message::InventoryCarried);
    // The |= evaluates its right side in any case, so the worn things are printed even when loose
    // ones were found. A short-circuiting || would drop them.
    anything |= listWithPlayer(context, Relation::Worn, Message::InventoryWorn);
    for (const ObjectId object : context.world.movables()) {
        if (context.world.objects[object].holder == withPlayer)
            anything |= DescribeContents(context, object);
    }
    return anything;
}

} // namespace

void ShowInventory(ActionContext& context) {
    // Entries left from an earlier listing would make the tree skip those objects.
    context.lists.ListedObjects.clear();
    const bool asTree = context.world.reg(Register::InventoryStyle) == treeStyle;
    if (!(asTree ? TreePrinter(context).print() : printSentences(context)))
        context.print(Message::InventoryEmpty);
}

} // namespace kvz
