// The statements that change objects.
#include "engine/interpreter/interpreter.hpp"

namespace orvel {
namespace {

/// The object that the statement belongs to. A top-level function has none.
tnode& objectOf(tnode& target) {
    tnode& owner = target.owner();
    // The throw ends the statement; runStatements turns it into a report chosen by the statement's
    // code.
    if (owner.kind() != NodeKind::Object)
        throw StoryFault();
    return owner;
}

} // namespace

void tinterpreter::execMoveto(tnode& target, const tcode& statement) {
    evalArgs(target, statement);
    // A null value means no destination and is passed on without a lookup, so it is not reported
    // as an undeclared class.
    tnode* destination = slots_[0].isNull() ? nullptr : resolveObject(target, slots_[0], statement.line);
    if (!tree_.moveTo(objectOf(target), destination))
        fail(statement.line, unreachableTarget);
}

void tinterpreter::execWith(tnode& target, const tcode& statement) {
    // The text is taken as written and not evaluated, so slots_ stays as it was.
    objectOf(target).editAttributes().withAttr(statement.parameterText.text());
}

void tinterpreter::execToggle(tnode& target, const tcode& statement) {
    TAttrList& attributes = objectOf(target).editAttributes();
    const std::string& name = statement.parameterText.text();
    // For the name `lit`, an object that has it gets `~lit`, and one that lacks it gets `lit`.
    attributes.withAttr(attributes.hasAttr(name) ? '~' + name : name);
}

void tinterpreter::execSetLong(tnode& target, const tcode& statement) {
    evalArgs(target, statement);
    // Takes the owner directly, not through objectOf, so an owner that is no object raises no
    // fault here.
    target.owner().setLong(slots_[0]);
}

void tinterpreter::execSetShort(tnode& target, const tcode& statement) {
    evalArgs(target, statement);
    target.owner().setShort(slots_[0].text());
}

void tinterpreter::execSetPlayer(tnode& target, const tcode& statement) {
    evalArgs(target, statement);
    // After a failed evaluation the slot may still hold an earlier statement's value, which would
    // choose the wrong player.
    if (errorFlag_)
        return;
    tnode* player = target.findUp(slots_[0].toSymbol(tree_.symbols));
    if (!player)
        return fail(statement.line, undeclaredClass(slots_[0]));
    tree_.setPlayer(*player);
    // Both globals follow the tree's player, so stories that read either one see the new object.
    for (const Symbol variable : {tree_.names.actor, tree_.names.player})
        runtime_.assignGlobal(variable, player->asValue(), statement.line);
}

void tinterpreter::execStartTimer(tnode& target, const tcode& statement) {
    evalArgs(target, statement);
    tree_.schedule.startTimer(target.owner(), slots_[0].toInt());
}

/// split(variable, text, separator): whatever the variable was, it becomes a string array of the pieces.
void tinterpreter::execSplit(tnode& target, const tcode& statement) {
    evalArgs(target, statement);
    if (statement.parameters.empty())
        throw StoryFault();
    // The variable's name is needed, not its value, so the parameter's text is read although
    // evalArgs has evaluated it.
    const std::string& written = statement.parameters[0].text();
    slots_[0] = Value(ValueType::String, written);
    const Symbol variable = tree_.symbols.find(variableNameOf(written));
    // Only the target's own list counts; a variable found elsewhere is not accepted.
    if (!target.variables.exists(variable))
        return fail(statement.line, unknownIdentifier(written));

    // Only the first character separates: "; " works as ";". An empty separator is a fault, thrown
    // while the variable is still intact.
    const std::string separator = slots_[2].text().substr(0, 1);
    if (separator.empty())
        throw StoryFault();
    std::vector<Value> pieces;
    for (const std::string& piece : ttokenizer(slots_[1].text(), std::string_view(separator)))
        pieces.emplace_back(ValueType::String, withoutQuotes(piece));

    // The old variable goes first, since the array takes over its name whatever type it had.
    target.variables.deleteVariable(variable);
    if (const auto error =
            target.variables.declare(arrayDeclaration(variable, ValueType::String, std::move(pieces))))
        fail(statement.line, *error);
}

} // namespace orvel
