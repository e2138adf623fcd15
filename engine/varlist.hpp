// The variables of one node: the root's globals, an object's members, a function's parameters and locals.
#pragma once

#include "engine/declaration.hpp"
#include "engine/strlib/scrambling.hpp"
#include "engine/undo_stack.hpp"
#include "engine/value.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orvel {

class tvarlist {
public:
    /// Names, types and sizes in their order: what a saved game takes for granted, as it holds values only.
    struct Variable {
        Symbol name;
        ValueType type;
        std::uint32_t first;
        std::uint32_t size;

        bool operator==(const Variable&) const = default;
    };
    using Layout = std::vector<Variable>;

    /// With an undo stack every change can be taken back, and the list must stay where it is.
    explicit tvarlist(UndoStack* undoStack = nullptr) : undoStack_(undoStack) {}

    /// Returns what is wrong with the declaration, if anything.
    [[nodiscard]] std::optional<std::string> declare(const Declaration& declaration);
    /// Declares a plain variable.
    [[nodiscard]] std::optional<std::string> declare(Symbol name, ValueType type, const Value& value);
    void deleteVariable(Symbol name);
    void copyTo(tvarlist& destination) const;
    /// Drops the variables behind the first `count`.
    void truncate(std::size_t count) {
        if (count < contents_.layout.size())
            dropBehind(count);
    }

    /// Valid until the list gains or loses a variable.
    const Variable* find(Symbol name) const {
        const std::size_t position = contents_.index.find(name);
        return position == SymbolIndex::none ? nullptr : &contents_.layout[position];
    }
    /// The same, looking first where it stood the last time; the hint then tells where it stands now.
    const Variable* find(Symbol name, std::uint16_t& hint) const {
        // Names are unique within a list, so the name alone tells whether the hint still holds.
        if (hint < contents_.layout.size() && contents_.layout[hint].name == name)
            return &contents_.layout[hint];
        // A name of a function or an object is none, and is seen as such at once.
        if (!name.mayNameVariable())
            return nullptr;
        const Variable* variable = find(name);
        if (variable)
            hint = static_cast<std::uint16_t>(variable - contents_.layout.data());
        return variable;
    }
    bool exists(Symbol name) const { return find(name) != nullptr; }

    /// None for an index outside the variable. A plain variable has the one element 0.
    const Value* getValue(const Variable& variable, std::int32_t index = 0) const {
        return holds(variable, index) ? &contents_.elements[variable.first + index].value : nullptr;
    }
    /// Every variable has an element 0.
    const Value& firstValue(const Variable& variable) const {
        return contents_.elements[variable.first].value;
    }
    const Value* getValue(Symbol name, std::int32_t index = 0) const {
        const Variable* variable = find(name);
        return variable ? getValue(*variable, index) : nullptr;
    }
    /// The element keeps its type. Returns false when there is no such element.
    [[nodiscard]] bool assign(Symbol name, std::int32_t index, const Value& value) {
        const Variable* variable = find(name);
        if (!variable || !holds(*variable, index))
            return false;
        assign(*variable, index, value);
        return true;
    }
    /// The same for an element that is known to exist.
    void assign(const Variable& variable, std::int32_t index, const Value& value) {
        const std::size_t position = variable.first + index;
        keepElementForUndo(position);
        Value& element = contents_.elements[position].value;
        element = value;
        element.setType(variable.type);
    }

    const Layout& layout() const { return contents_.layout; }
    /// Of all variables together.
    std::size_t elementCount() const { return contents_.elements.size(); }

    void writeValues(ByteWriter& file) const;
    void readValues(ByteReader& file);

private:
    struct tvar {
        Value value;
        UndoStack::Stamp stamp = 0;
    };
    struct Contents {
        SymbolIndex index;
        Layout layout;
        std::vector<tvar> elements;
    };

    static bool holds(const Variable& variable, std::int32_t index) {
        return index >= 0 && static_cast<std::uint32_t>(index) < variable.size;
    }

    void appendVariable(Symbol name, ValueType type, std::size_t size);
    void dropBehind(std::size_t count);

    bool undoLacks(UndoStack::Stamp stamp) const { return undoStack_ && undoStack_->lacks(stamp); }
    void keepContentsForUndo() {
        if (undoLacks(contentsStamp_))
            recordContents();
    }
    void keepElementForUndo(std::size_t position) {
        // Once the level has the whole list, positions may shift and single elements need no keeping.
        if (undoLacks(contentsStamp_) && undoLacks(contents_.elements[position].stamp))
            recordElement(position);
    }
    void recordContents();
    void recordElement(std::size_t position);

    Contents contents_;
    UndoStack* undoStack_;
    UndoStack::Stamp contentsStamp_ = 0;
};

} // namespace orvel
