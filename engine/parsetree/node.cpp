/*
 * Links nodes into the program tree and keeps a second hierarchy beside it: which object lies in
 * which. The parent link is fixed at construction, while relocate changes both ends of a location
 * together. Names, attributes, locations and contents are edited through the shared undo stack, so
 * a change to them can be taken back.
 */
#include "engine/parsetree/node.hpp"

namespace orvel {

tnode::tnode(tnode* parent, NodeKind kind, Symbol name, UndoStack& undoStack)
    : variables(kind == NodeKind::Function ? nullptr : &undoStack), kind_(kind), name_(name),
      value_(ValueType::Object, name), parent_(parent), undoStack_(undoStack) {
    if (parent) {
        // The size before the push is this node's own index. children_ and childIndex_ must grow
        // in step, because findChild uses a position from one in the other.
        position_ = parent->children_.size();
        parent->children_.push_back(this);
        parent->childIndex_.append(name);
    }
}

tnode* tnode::findChild(Symbol name) const {
    std::size_t position = childIndex_.find(name);
    // An object whose level was lowered from 2 to 1 passes over its functions of level 2 and goes
    // on to earlier ones of the same name.
    while (position != SymbolIndex::none && kind_ == NodeKind::Object && children_[position]->level > level)
        position = childIndex_.findBefore(name, position);
    return position == SymbolIndex::none ? nullptr : children_[position];
}

tnode* tnode::findUp(Symbol name) const {
    for (const tnode* node = this; node; node = node->parent_) {
        if (tnode* child = node->findChild(name))
            return child;
    }
    return nullptr;
}

void tnode::inheritState(tnode& from) {
    superclass = &from;
    level = from.level + 1;
    from.variables.copyTo(variables);
    editAttributes() = from.attributes();
}

const std::shared_ptr<const ShortNames>& tnode::shortNames() const {
    static const auto nameless = std::make_shared<const ShortNames>();
    return description_->names ? description_->names : nameless;
}

void tnode::setShort(std::string text) {
    // An equal text keeps the present ShortNames, along with any forms it has already declined,
    // and adds nothing to the undo stack.
    if (text != shortNames()->text())
        description_.edit(undoStack_).names = std::make_shared<const ShortNames>(std::move(text));
}

void tnode::setLong(Value text) {
    description_.edit(undoStack_).longText = std::move(text);
}

void tnode::setUsed(bool used) {
    if (used != isUsed())
        description_.edit(undoStack_).used = used;
}

tnode& tnode::room() {
    tnode* outermost = this;
    // This ends only because locations form no cycle, which ProgramTree::moveTo ensures by asking
    // encloses first.
    while (outermost->location())
        outermost = outermost->location();
    return *outermost;
}

bool tnode::encloses(const tnode& other) const {
    if (contents().empty())
        return &other == this;
    const tnode* node = &other;
    while (node && node != this)
        node = node->location();
    return node != nullptr;
}

void tnode::relocate(tnode* container) {
    // The old container must be edited while location_ still names it.
    if (location())
        std::erase(location()->contents_.edit(undoStack_), this);
    location_.edit(undoStack_) = container;
    if (container)
        container->contents_.edit(undoStack_).push_back(this);
}

} // namespace orvel
