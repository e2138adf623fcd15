// Bytecode written as C++. Structures take their bodies as `Code`, so no address is ever counted by hand:
//
//     Code().when(verbIs(Verb::Open) && !has(Chest, ObjectFlag::Handled),
//                 Code().print("Staub wirbelt auf.").add(byteVariable(40), 1))
//
// Texts are UTF-8; the game builder makes messages of them.
#pragma once

#include "dosmachine/bytecode/opcodes.hpp"
#include "dosmachine/world/operands.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kvz {

template <typename Type>
concept Numbered = std::is_integral_v<Type> || std::is_enum_v<Type>;

/// An operand. A plain number or enumerator is a literal.
struct Value : Operand {
    constexpr Value(OperandType ofType, Numbered auto withNumber) : Operand{ofType, toByte(withNumber)} {}
    constexpr Value(Numbered auto literal) : Value(OperandType::Literal, literal) {}
    constexpr Value(Register variable) : Value(OperandType::ByteVariable, variable) {}
    constexpr Value(LongintVariable variable) : Value(OperandType::LongintVariable, variable) {}
    constexpr Value(ObjectVariable variable) : Value(OperandType::ObjectVariable, variable) {}
    constexpr Value(RoomVariable variable) : Value(OperandType::RoomVariable, variable) {}
    constexpr Value(EngineConstant constant) : Value(OperandType::EngineConstant, constant) {}
};

constexpr Value byteVariable(Byte number) {
    return {OperandType::ByteVariable, number};
}
constexpr Value longintVariable(Byte number) {
    return {OperandType::LongintVariable, number};
}
/// One of the eight variables of the running block, from 0.
constexpr Value local(Byte index) {
    return byteVariable(firstLocal - index);
}
constexpr Value attribute(ObjectId object, Byte id) {
    return {OperandType{toByte(toByte(OperandType::FirstAttribute) + id - 1)}, object};
}
constexpr Value cell(Byte array, Byte index) {
    return {OperandType{toByte(toByte(OperandType::FirstArray) + array - 1)}, index};
}
constexpr Value direction(Direction number) {
    return {OperandType::Direction, number};
}

/// The builder gives every game this many verb records, so that the verb variables have fixed numbers.
constexpr Byte verbRecordCount = 100;

constexpr Value commandVerb{OperandType::Verb, verbRecordCount + 1};
constexpr Value commandDirection = direction(directionOfCommand);
constexpr Value commandPreposition{OperandType::Preposition, ofTheCommand};

/// A chain of conditions without its closing byte. `&&` and `||` work strictly from left to right.
struct Condition {
    std::vector<Byte> bytes;
};

/// A text that stands for the group and number of its message.
struct Text {
    std::string utf8;
};

struct Alternative;

class Code {
public:
    /// Appends any instruction: numbers and enumerators as one byte each, and `Value`, `Condition`, `Text`,
    /// `MessageRef`, inline strings and `Code` in their own forms.
    template <typename... Parts>
    Code& op(const Parts&... parts) {
        (put(parts), ...);
        return *this;
    }

    Code& print(std::string_view text) { return op(Opcode::Print, Text{std::string(text)}); }
    Code& print(MessageRef message) { return op(Opcode::Print, message); }
    /// Prints and stops the command.
    Code& refuse(std::string_view text) { return op(Opcode::Refuse, Text{std::string(text)}); }
    Code& require(const Condition& condition, std::string_view refusal);
    Code& stop() { return op(Opcode::Stop); }

    Code& assign(Value target, Value value) { return op(Opcode::Assign, target, value); }
    Code& add(Value target, Value value) { return op(Opcode::Add, target, value); }
    Code& place(Value object, Value holder, Relation relation = Relation::Loose);
    Code& setState(Value object, State state) { return op(Opcode::SetState, object, state); }
    Code& setFlag(Value object, ObjectFlag flag, bool member = true);
    Code& setFlag(RoomId room, RoomFlag flag, bool member = true);
    Code& movePlayer(Value room) { return op(Opcode::MovePlayer, 0, room); }
    /// Sets a general score counter.
    Code& score(Byte counter, Value points) { return op(Opcode::SetGeneralCounter, counter, points); }
    Code& callHook(Numbered auto key) { return op(Opcode::Call, CallKind::Hook, key); }
    Code& perform(Verb verb, const std::vector<Value>& arguments = {});

    Code& when(const Condition& condition, const Code& body);
    Code& when(const Condition& condition, const Code& body, const Code& otherwise);
    Code& whileTrue(const Condition& condition, const Code& body);
    Code& repeatUntil(const Code& body, const Condition& condition);
    Code& forEach(Value variable, Value from, Value to, const Code& body);
    Code& choose(Value selector, const std::vector<Alternative>& alternatives);

    /// Leaves out the byte that ends a block, whose last byte never runs as an opcode.
    Code& unterminated();

    bool empty() const { return bytes_.empty(); }
    CodeBlock assemble(const std::function<MessageRef(std::string_view)>& messageFor) const;

private:
    /// An address that is filled in once its target is reached.
    struct Label {
        std::size_t field;
    };

    struct TextUse {
        std::size_t field;
        std::string utf8;
    };

    void put(Numbered auto byte) { bytes_.push_back(toByte(byte)); }
    void put(Value value) { op(value.type, value.number); }
    void put(MessageRef message) { op(message.group, message.number); }
    void put(const Condition& condition);
    void put(const Text& text);
    void put(std::string_view inlineString);
    void put(const Code& code);

    Label newLabel();
    void bind(Label label);
    void addToAddress(std::size_t field, std::size_t amount);

    std::vector<Byte> bytes_;
    std::vector<std::size_t> addresses_; ///< the fields to adjust when this code is appended to other code
    std::vector<TextUse> texts_;
    bool terminated_ = true;
};

/// Without labels it is the otherwise-part. The labels `b, b, c` are the range from b to c.
struct Alternative {
    std::vector<Byte> labels;
    Code body;
};

/// Any condition: `condition(ConditionCode::RoomLit, Value(Hall))`.
template <typename... Parts>
Condition condition(ConditionCode code, const Parts&... parts) {
    return {Code().op(code, parts...).unterminated().assemble({})};
}

/// Negates a single condition.
Condition operator!(Condition single);
Condition operator&&(Condition chain, const Condition& single);
Condition operator||(Condition chain, const Condition& single);

Condition equal(Value left, Value right);
Condition less(Value left, Value right);
Condition greater(Value left, Value right);
Condition verbIs(Verb verb);
Condition present(Value object);
Condition placed(Value object, Value holder, Relation relation = Relation::Loose);
Condition inState(Value object, State state);
Condition has(Value object, ObjectFlag flag);
Condition has(Value room, RoomFlag flag);

} // namespace kvz
