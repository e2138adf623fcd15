// Where the objects of the running story are, and which of them the player can name.
#include "engine/parsetree/tree.hpp"

#include "engine/stack.hpp"

#include <algorithm>

namespace orvel {

tnode* ProgramTree::resolveObject(const tnode& node, const Value& name) const {
    if (tnode* object = findObject(name))
        return object;
    const Value* value = node.variables.getValue(name.toSymbol(symbols));
    return value ? findObject(*value) : nullptr;
}

bool ProgramTree::moveTo(tnode& object, tnode* container) {
    if (container == object.location())
        return true;
    if (container && object.encloses(*container))
        return false;
    object.relocate(container);

    // Stories rely on how little is done here: an object that leaves the world stays in scope, and what an
    // object holds neither joins nor leaves with it, until the player moves.
    if (!container || !playerNode)
        return true;
    if (&object == playerNode || &object == playerNode->location()) {
        rebuildScope(object);
        return true;
    }
    const auto inScope = [this](const tnode* node) {
        return std::ranges::find(scopeList, node) != scopeList.end();
    };
    if (!inScope(container))
        std::erase(scopeList, &object);
    else if (!inScope(&object))
        scopeList.push_back(&object);
    return true;
}

void ProgramTree::setPlayer(tnode& player) {
    playerNode = &player;
    actorNode = &player;
    rebuildScope(player);
}

void ProgramTree::rebuildScope(tnode& object) {
    scopeList.clear();
    addToScope(object.room());
}

/// Depth first, without recursion: a story may nest its objects as deep as it likes.
void ProgramTree::addToScope(tnode& object) {
    tStackList<tnode*> pending;
    pending.push(&object);
    while (!pending.isEmpty()) {
        const std::vector<tnode*>& contents = scopeList.emplace_back(pending.pop())->contents();
        std::for_each(contents.rbegin(), contents.rend(), [&](tnode* inner) { pending.push(inner); });
    }
}

void ProgramTree::pushUndoSnapshot() {
    undoStack.pushLevel();
    undoStack.record([this, player = playerNode, actor = actorNode] {
        playerNode = player;
        actorNode = actor;
    });
}

void ProgramTree::popUndoSnapshot() {
    undoStack.popLevel();
    if (playerNode)
        rebuildScope(*playerNode);
}

} // namespace orvel
