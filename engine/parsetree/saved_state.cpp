/*
 * Writes and reads the tree's part of a saved game as a bare sequence of values, so each read must
 * mirror its write in order and kind. Saving puts the player first, then one record for each node
 * that nodesWithRecords lists. Loading walks the same list and sets values at once, but holds back
 * moves and the player until the records are read. Timers and daemons travel inside the root's
 * record.
 */
#include "engine/parsetree/saved_state.hpp"

namespace orvel {
namespace {

/// The position of no location, and of the root as the owner of a timer or daemon.
constexpr std::int32_t noChild = -1;

// Saving, loading and variableLayouts share this order. Functions at the top level get no record
// but still count as positions: with the children `hilfe()`, `raum` and `kiste`, the second record
// is that of `raum`, whose position is 1.
std::vector<tnode*> nodesWithRecords(const ProgramTree& tree) {
    std::vector<tnode*> nodes{&tree.root()};
    for (tnode* child : tree.root().children()) {
        if (!child->isFunction())
            nodes.push_back(child);
    }
    return nodes;
}

void writeChild(const ProgramTree& tree, const tnode* child, ByteWriter& file) {
    // The root has no parent, so it is refused here as well; writeSchedule turns it into null
    // beforehand.
    if (child && child->parent() != &tree.root())
        throw StoryFault();
    file.writeInt(child ? static_cast<std::int32_t>(child->position()) : noChild);
}

tnode* readChild(const ProgramTree& tree, ByteReader& file) {
    const std::int32_t position = file.readInt();
    if (position == noChild)
        return nullptr;
    // The sign is tested first, since the cast would turn a negative number into a huge one.
    if (position < 0 || static_cast<std::size_t>(position) >= tree.root().children().size())
        throw DamagedFile();
    return tree.root().children()[position];
}

void writeSchedule(const ProgramTree& tree, ByteWriter& file) {
    const auto writeOwner = [&](const tnode* owner) {
        writeChild(tree, owner == &tree.root() ? nullptr : owner, file);
    };
    file.writeInt(static_cast<std::int32_t>(tree.schedule.timers().size()));
    for (const tcountdown& timer : tree.schedule.timers()) {
        writeOwner(timer.object);
        file.writeInt(timer.turnsLeft);
    }
    file.writeInt(static_cast<std::int32_t>(tree.schedule.daemons().size()));
    for (const tnode* object : tree.schedule.daemons())
        writeOwner(object);
}

void readSchedule(ProgramTree& tree, ByteReader& file) {
    const auto readOwner = [&]() -> tnode& {
        tnode* child = readChild(tree, file);
        return child ? *child : tree.root();
    };
    // A count of zero or less reads no entries.
    for (std::int32_t left = file.readInt(); left > 0; --left) {
        // The owner stands before the turns in the file. It needs a statement of its own, because
        // C++ does not fix the order in which the arguments of a call are evaluated.
        tnode& object = readOwner();
        tree.schedule.startTimer(object, file.readInt());
    }
    for (std::int32_t left = file.readInt(); left > 0; --left)
        tree.schedule.startDaemon(readOwner());
}

void writeRecord(const ProgramTree& tree, const tnode& node, ByteWriter& file) {
    node.variables.writeValues(file);
    // The root's attributes are not saved; the schedule takes their place in its record.
    if (node.kind() == NodeKind::Root)
        writeSchedule(tree, file);
    else
        node.attributes().save(file);
    file.writeScrambled(node.shortNames()->text());
    file.writeScrambled(node.getLong().text());
    file.writeInt(node.isUsed() ? 1 : 0);
    writeChild(tree, node.location(), file);
}

/// Returns the node's saved location, which it leaves to the caller.
tnode* readRecord(ProgramTree& tree, tnode& node, ByteReader& file) {
    node.variables.readValues(file);
    if (node.kind() == NodeKind::Root)
        readSchedule(tree, file);
    else
        node.editAttributes().read(file);
    node.setShort(file.readScrambled());
    node.setLong(Value(ValueType::String, file.readScrambled()));
    node.setUsed(file.readInt() > 0);
    return readChild(tree, file);
}

} // namespace

std::vector<tvarlist::Layout> variableLayouts(const ProgramTree& tree) {
    std::vector<tvarlist::Layout> layouts;
    for (const tnode* node : nodesWithRecords(tree))
        layouts.push_back(node->variables.layout());
    return layouts;
}

void saveState(const ProgramTree& tree, ByteWriter& file) {
    writeChild(tree, &required(tree.playerNode), file);
    for (const tnode* node : nodesWithRecords(tree))
        writeRecord(tree, *node, file);
}

void loadState(ProgramTree& tree, ByteReader& file) {
    tnode* player = readChild(tree, file);
    if (!player)
        throw DamagedFile();

    // All that must move are taken out before any is put in, or a box could not swap places with the bag
    // that it holds.
    std::vector<std::pair<tnode*, tnode*>> moves;
    for (tnode* node : nodesWithRecords(tree)) {
        tnode* location = readRecord(tree, *node, file);
        if (location != node->location()) {
            node->relocate(nullptr);
            moves.emplace_back(node, location);
        }
    }
    for (const auto& [node, location] : moves) {
        // A node whose new location is null is already out, and moveTo accepts that at once. If
        // the file puts `kiste` in `sack` and `sack` in `kiste`, the first move succeeds and the
        // second is refused, which exposes the damage.
        if (node == &tree.root() || !tree.moveTo(*node, location))
            throw DamagedFile();
    }
    // Comes last because it builds the scope list from where the objects now lie.
    tree.setPlayer(*player);
}

} // namespace orvel
