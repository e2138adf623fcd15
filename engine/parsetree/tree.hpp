// The program tree of one story, and the world that its objects make up.
#pragma once

#include "engine/parsetree/node.hpp"
#include "engine/parsetree/schedule.hpp"
#include "engine/verblist.hpp"

#include <deque>
#include <string_view>
#include <vector>

namespace orvel {

/// The names that the language itself gives a meaning.
struct ReservedNames {
    SymbolTable& symbols;

    Symbol actor = symbols.intern("actor");
    Symbol player = symbols.intern("player");
    Symbol super = symbols.intern("super");
    Symbol quote = symbols.intern("quote");
    Symbol topic = symbols.intern("topic");
    Symbol number = symbols.intern("number");
    Symbol count = symbols.intern("count");

    Symbol init = symbols.intern("init");
    Symbol main = symbols.intern("main");
    Symbol StatusLine = symbols.intern("StatusLine");
    Symbol scope = symbols.intern("scope");
    Symbol beforeAction = symbols.intern("beforeAction");
    Symbol onOrder = symbols.intern("onOrder");
    Symbol onAction = symbols.intern("onAction");
    Symbol daemon = symbols.intern("daemon");
    Symbol timeout = symbols.intern("timeout");
    Symbol parserError = symbols.intern("parserError");
};

class ProgramTree {
public:
    ProgramTree();
    ProgramTree(const ProgramTree&) = delete;
    ProgramTree& operator=(const ProgramTree&) = delete;

    tnode& root() const { return *root_; }

    /// Adds a top-level class from `name` or `name:superclass`. It inherits by copying what the superclass
    /// has at this moment. Throws LoadError.
    tnode& addClass(std::string_view header, ProgramLine line);
    /// Adds a function from `name(parameters)`. Its statements go into `code`. Throws LoadError.
    struct NewFunction {
        tnode& node;
        FunctionCode& code;
    };
    NewFunction addFunction(tnode& parent, std::string_view header, ValueType resultType, ProgramLine line);
    /// Carries out a declaration outside functions. Throws LoadError.
    void declare(tnode& node, const Declaration& declaration, ProgramLine line);

    /// The top-level node that the value names.
    tnode* findObject(const Value& name) const { return root_->findChild(name.toSymbol(symbols)); }
    /// The same, or else the one named by `node`'s own variable of that name.
    tnode* resolveObject(const tnode& node, const Value& name) const;

    /// Moves an object into a container, or out of the world. Returns false, having moved nothing, when the
    /// object would come to lie in itself.
    [[nodiscard]] bool moveTo(tnode& object, tnode* container);
    void setPlayer(tnode& player);
    /// Fills the scope list with the object's outermost container and everything in it.
    void rebuildScope(tnode& object);

    /// Opens an undo level for everything in the tree.
    void pushUndoSnapshot();
    void popUndoSnapshot();

    SymbolTable symbols;
    const ReservedNames names{symbols};
    UndoStack undoStack;
    Schedule schedule{undoStack};

    tverblist verbPatternList;
    /// The nodes that have a `beforeAction` of their own or of their class, in program order.
    std::vector<tnode*> beforeActionList;

    tnode* playerNode = nullptr;
    /// Whom the current command is addressed to.
    tnode* actorNode = nullptr;
    /// The objects that the command parser may recognise. Empty only until there is a player.
    std::vector<tnode*> scopeList;

private:
    tnode& addChild(tnode& parent, NodeKind kind, Symbol name);
    void inherit(tnode& subclass, tnode& superclass, ProgramLine line);
    void addToScope(tnode& object);
    void spend(std::size_t bytes, ProgramLine line);

    std::deque<tnode> nodes_;
    std::deque<FunctionCode> functions_;
    tnode* root_;
    std::size_t bytesSpent_ = 0;
};

/// The report for a name that stands for nothing the story knows.
inline std::string unknownIdentifier(std::string_view name) {
    return "unbekannter Bezeichner " + std::string(name);
}

/// The report for a name that resolveObject does not know.
inline std::string undeclaredClass(const Value& name) {
    return "Klasse " + name.text() + " nicht deklariert";
}

constexpr std::string_view unreachableTarget = "Ziel kann nicht gefunden werden";

} // namespace orvel
