// How the tree grows while a story is loaded.
#include "engine/parsetree/tree.hpp"

namespace orvel {
namespace {

// Characters of a superclass name past this count are dropped before the lookup, and the error
// message quotes the shortened name.
constexpr std::size_t maxSuperclassName = 25;
constexpr std::string_view abstractMark = "abstract";

/// Inheritance copies, so a short source can ask for more memory than any machine has.
constexpr std::size_t maxTreeBytes = std::size_t{1} << 30;

/// The blank of `class abstract raum` is gone by now, so any name that begins with the word loses it.
std::string_view withoutAbstractMark(std::string_view name) {
    return name.starts_with(abstractMark) ? name.substr(abstractMark.size()) : name;
}

void check(const std::optional<std::string>& error, ProgramLine line) {
    if (error)
        throw LoadError(line, *error);
}

} // namespace

// The initialiser needs symbols, undoStack and nodes_, which the class declares before root_, so
// they already exist. A deque leaves its elements in place when it grows at the end, which keeps
// pointers to nodes valid.
ProgramTree::ProgramTree()
    : root_(&nodes_.emplace_back(nullptr, NodeKind::Root, symbols.intern("root"), undoStack)) {
    for (const Symbol name : {names.actor, names.player})
        check(root_->variables.declare(name, ValueType::Object, Value::noObject()), noLine);
}

tnode& ProgramTree::addClass(std::string_view header, ProgramLine line) {
    // An empty name means no superclass. The lookup precedes the linking of the new node, so
    // `raum:raum` can find only an earlier `raum`, never itself.
    const std::string_view superclassName = behind(header, ':').substr(0, maxSuperclassName);
    tnode* superclass = superclassName.empty() ? nullptr : root_->findChild(symbols.find(superclassName));
    if (!superclassName.empty() && (!superclass || superclass->isFunction()))
        throw LoadError(line, "Superklasse " + std::string(superclassName) + " nicht deklariert");

    spend(sizeof(tnode), line);
    tnode& object =
        addChild(*root_, NodeKind::Object, symbols.intern(withoutAbstractMark(before(header, ':'))));
    object.isAbstract = header.starts_with(abstractMark);
    if (superclass)
        inherit(object, *superclass, line);
    return object;
}

void ProgramTree::inherit(tnode& subclass, tnode& superclass, ProgramLine line) {
    spend(superclass.children().size() * sizeof(tnode) + superclass.variables.elementCount() * sizeof(Value) +
              superclass.attributes().count() * sizeof(std::string),
          line);

    subclass.inheritState(superclass);
    // A superclass that itself inherits has just handed down its own `super`, which is
    // overwritten; otherwise the variable is declared here.
    if (!subclass.variables.assign(names.super, 0, superclass.asValue()))
        check(subclass.variables.declare(names.super, ValueType::Object, superclass.asValue()), line);

    for (const tnode* function : superclass.children()) {
        tnode& copy = addChild(subclass, NodeKind::Function, function->symbol());
        // Only the pointer is copied, so the inheriting classes share one FunctionCode.
        copy.code = function->code;
        copy.level = function->level;
    }
}

ProgramTree::NewFunction ProgramTree::addFunction(tnode& parent, std::string_view header,
                                                  ValueType resultType, ProgramLine line) {
    // `nimm(ding)` gives the parameters `ding` and the name `nimm`. Without a closing bracket that
    // follows an opening one, the whole header is the name.
    const bool hasParameters = contains(header, ')') && contains(before(header, ')'), '(');
    const std::string_view parameters = hasParameters ? behind(before(header, ')'), '(') : "";
    const Symbol name = symbols.intern(withoutAbstractMark(hasParameters ? before(header, '(') : header));

    FunctionCode& code = functions_.emplace_back();
    code.resultType = resultType;
    code.arguments = targslist(parameters, line, symbols);
    code.classLevel = parent.level;

    spend(sizeof(tnode), line);
    // Must be asked before addChild, or the new node would find itself.
    const bool overrides = parent.findChild(name) != nullptr;
    tnode& function = addChild(parent, NodeKind::Function, name);
    function.code = &code;
    // If `kiste` of level 1 overrides an inherited function of level 0, it holds both, the new one
    // last. findChild returns the new one until the level of `kiste` is lowered to 0, then the old
    // one.
    function.level = overrides ? parent.level : 0;
    return {function, code};
}

tnode& ProgramTree::addChild(tnode& parent, NodeKind kind, Symbol name) {
    // The constructor call below links the node, so this test sees earlier functions only, and a
    // parent is not listed again when it overrides an inherited `beforeAction`.
    if (kind == NodeKind::Function && name == names.beforeAction && !parent.findChild(name))
        beforeActionList.push_back(&parent);
    return nodes_.emplace_back(&parent, kind, name, undoStack);
}

void ProgramTree::declare(tnode& node, const Declaration& declaration, ProgramLine line) {
    spend(declaration.size * sizeof(Value), line);
    check(node.variables.declare(declaration), line);
}

void ProgramTree::spend(std::size_t bytes, ProgramLine line) {
    // The sum never shrinks. Callers charge for nodes and values before they create them, so the
    // limit strikes before that memory is taken.
    bytesSpent_ += bytes;
    if (bytesSpent_ > maxTreeBytes)
        throw LoadError(line, "Syntaxfehler");
}

} // namespace orvel
