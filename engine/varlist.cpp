/*
 * Keeps variables as a layout of names, types and sizes over one flat list of elements, with an
 * index from name to position. The three must change together, and the earlier contents must be
 * kept for undo before the first change. Adding, deleting and dropping variables save the whole
 * contents, while a single element can be saved alone.
 */
#include "engine/varlist.hpp"

namespace orvel {
namespace {

std::string redefinitionOf(Symbol name) {
    return "Variable " + name.text() + " wird redefiniert";
}

} // namespace

std::optional<std::string> tvarlist::declare(const Declaration& declaration) {
    if (exists(declaration.name))
        return redefinitionOf(declaration.name);

    if (declaration.size > 0) {
        appendVariable(declaration.name, declaration.type, declaration.size);
        auto& elements = contents_.elements;
        // Without initial values all elements get the default; otherwise there must be as many
        // values as the size says, because deleteVariable copies that many.
        if (declaration.initialValues.empty())
            elements.insert(elements.end(), declaration.size, {defaultValueOfType(declaration.type)});
        for (const Value& value : declaration.initialValues)
            elements.push_back({value});
    }
    // An error does not prevent the declaration: the variable may exist by now.
    if (declaration.error.empty())
        return std::nullopt;
    return declaration.error;
}

std::optional<std::string> tvarlist::declare(Symbol name, ValueType type, const Value& value) {
    if (exists(name))
        return redefinitionOf(name);
    appendVariable(name, type, 1);
    Value& element = contents_.elements.emplace_back().value;
    element = value;
    // The declared type wins over the value's own, and the text stays.
    element.setType(type);
    return std::nullopt;
}

void tvarlist::appendVariable(Symbol name, ValueType type, std::size_t size) {
    keepContentsForUndo();
    name.markAsVariable();
    contents_.index.append(name);
    // The variable starts at the present end of the elements, so its elements must be added after
    // this call, not before.
    contents_.layout.push_back({name, type, static_cast<std::uint32_t>(contents_.elements.size()),
                                static_cast<std::uint32_t>(size)});
}

void tvarlist::deleteVariable(Symbol name) {
    keepContentsForUndo();
    // Starts afresh and appends the survivors, which gives them new positions: with sizes 1, 3 and
    // 1, deleting the second moves the third from 4 to 1.
    const Contents earlier = std::exchange(contents_, {});
    for (const Variable& variable : earlier.layout) {
        if (variable.name == name)
            continue;
        appendVariable(variable.name, variable.type, variable.size);
        const auto first = earlier.elements.begin() + variable.first;
        contents_.elements.insert(contents_.elements.end(), first, first + variable.size);
    }
}

void tvarlist::copyTo(tvarlist& destination) const {
    destination.keepContentsForUndo();
    destination.contents_ = contents_;
}

void tvarlist::dropBehind(std::size_t count) {
    keepContentsForUndo();
    // Must come first, while the layout still tells where the first dropped variable begins. So
    // `count` must be less than the number of variables.
    contents_.elements.resize(contents_.layout[count].first);
    contents_.layout.resize(count);
    contents_.index.truncate(count);
}

// Neither names nor sizes are written; readValues needs a list with the same elements in the same
// order, and takes the types from it.
void tvarlist::writeValues(ByteWriter& file) const {
    for (const tvar& element : contents_.elements)
        file.writeScrambled(element.value.text());
}

void tvarlist::readValues(ByteReader& file) {
    keepContentsForUndo();
    for (tvar& element : contents_.elements)
        element.value = Value(element.value.type(), file.readScrambled());
}

void tvarlist::recordContents() {
    undoStack_->record(contentsStamp_,
                       [this, earlier = contents_]() mutable { contents_ = std::move(earlier); });
}

void tvarlist::recordElement(std::size_t position) {
    tvar& element = contents_.elements[position];
    // Remembers the position, not the element's address, which changes when the vector grows.
    // Later changes are undone first, so the position fits again when this step runs.
    undoStack_->record(element.stamp, [this, position, earlier = element.value] {
        contents_.elements[position].value = earlier;
    });
}

} // namespace orvel
