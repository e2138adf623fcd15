// A node of the program tree, which is also an object of the running story.
#pragma once

#include "engine/attrlist.hpp"
#include "engine/codelist.hpp"
#include "engine/parsetree/short_names.hpp"
#include "engine/undo_stack.hpp"
#include "engine/varlist.hpp"

#include <memory>
#include <vector>

namespace orvel {

/// Classes and objects are one kind: an object is a class that names its superclass.
enum class NodeKind { Root, Object, Function };

class tnode {
public:
    /// Links itself to the parent, which only the root lacks.
    tnode(tnode* parent, NodeKind kind, Symbol name, UndoStack& undoStack);
    tnode(const tnode&) = delete;
    tnode& operator=(const tnode&) = delete;

    NodeKind kind() const { return kind_; }
    bool isFunction() const { return kind_ == NodeKind::Function; }
    const std::string& name() const { return name_.text(); }
    Symbol symbol() const { return name_; }
    /// The node as stories pass it around: its name.
    const Value& asValue() const { return value_; }

    tnode* parent() const { return parent_; }
    const std::vector<tnode*>& children() const { return children_; }
    /// Its position among its parent's children.
    std::size_t position() const { return position_; }
    /// The last child of that name. An object does not show children above its own level.
    tnode* findChild(Symbol name) const;
    /// The same here or in the nearest ancestor that has one.
    tnode* findUp(Symbol name) const;
    /// What a function belongs to; any other node is its own owner.
    tnode& owner() { return isFunction() ? *parent_ : *this; }

    /// Takes over the variables and attributes of a class. Its functions are the tree's business.
    void inheritState(tnode& from);

    const TAttrList& attributes() const { return *attributes_; }
    TAttrList& editAttributes() { return attributes_.edit(undoStack_); }
    /// Shared, so that a reader can hold on to them while story code renames the object.
    const std::shared_ptr<const ShortNames>& shortNames() const;
    void setShort(std::string text);
    Value getLong() const { return description_->longText; }
    void setLong(Value text);
    /// Whether the player has referred to it.
    bool isUsed() const { return description_->used; }
    void setUsed(bool used);

    tnode* location() const { return *location_; }
    /// In the order of their arrival.
    const std::vector<tnode*>& contents() const { return *contents_; }
    /// The outermost container; the node itself when nothing holds it.
    tnode& room();
    /// Whether the other node is this one or lies in it, however deep.
    bool encloses(const tnode& other) const;
    /// Leaves its container for another, or for none. That must not be one which it encloses.
    void relocate(tnode* container);

    tvarlist variables;
    /// Of a function.
    const FunctionCode* code = nullptr;
    tnode* superclass = nullptr;
    /// The function that last aimed a statement at this object.
    tnode* caller = nullptr;
    /// Of an object: the number of its superclasses, lowered while `super` looks for something in it.
    /// Of a function: the level of the class in which it overrides another, else 0.
    int level = 0;
    /// Which of its names the command parser matched last.
    std::int32_t aliasIndex = 0;
    /// `fetch` passes it over.
    bool isAbstract = false;
    /// Whether a call of this function is under way, and its variables are in use.
    bool isRunning = false;
    /// Only the root's is ever set, by a `sizeof` that finds no array. From then on every turn ends its
    /// daemons and timers with the root's own.
    bool errorFlag = false;

private:
    struct Description {
        std::shared_ptr<const ShortNames> names;
        Value longText{ValueType::String, Symbol::empty()};
        bool used = false;
    };

    NodeKind kind_;
    Symbol name_;
    Value value_;
    tnode* parent_;
    std::size_t position_ = 0;
    std::vector<tnode*> children_;
    SymbolIndex childIndex_;

    UndoStack& undoStack_;
    Undoable<TAttrList> attributes_;
    Undoable<Description> description_;
    Undoable<tnode*> location_;
    Undoable<std::vector<tnode*>> contents_;
};

/// The node as a value; "NULL" for none.
inline Value nodeName(const tnode* node) {
    return node ? node->asValue() : Value::noObject();
}

/// Throws StoryFault when there is none.
inline tnode& required(tnode* node) {
    if (!node)
        throw StoryFault();
    return *node;
}

} // namespace orvel
