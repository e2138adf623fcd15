/*
 * Builds bytecode in one growing vector and notes the fields in it that are not final: addresses
 * and messages. A label reserves an address field, and `bind` fills it in once its target is
 * reached. Appending one `Code` to another moves both kinds of field along, so structures can be
 * nested freely. `assemble` comes last and puts the messages into a copy.
 */
#include "tests/support/kvz/assembler.hpp"

#include "dosmachine/platform/code_page.hpp"

namespace kvz {

namespace {

// The chain carries no closing byte, so it can simply be extended; `put` adds the byte when the
// condition enters a `Code`.
Condition joined(Condition chain, Connector connector, const Condition& single) {
    chain.bytes.push_back(toByte(connector));
    chain.bytes.insert(chain.bytes.end(), single.bytes.begin(), single.bytes.end());
    return chain;
}

} // namespace

Code& Code::require(const Condition& condition, std::string_view refusal) {
    return op(Opcode::Require, condition, Text{std::string(refusal)});
}

Code& Code::place(Value object, Value holder, Relation relation) {
    // In the bytecode the relation stands between object and holder, unlike in the parameter list.
    return op(Opcode::Place, object, relation, holder);
}

Code& Code::setFlag(Value object, ObjectFlag flag, bool member) {
    return op(member ? Opcode::SetFlag : Opcode::ClearFlag, object, flag);
}

Code& Code::setFlag(RoomId room, RoomFlag flag, bool member) {
    // Wrapped in a `Value` so that the operand type is written too; a bare number would become a
    // single byte.
    return op(member ? Opcode::SetFlag : Opcode::ClearFlag, Value(OperandType::Room, room), flag);
}

Code& Code::perform(Verb verb, const std::vector<Value>& arguments) {
    op(Opcode::Perform, Value(verb), arguments.size());
    for (const Value argument : arguments)
        put(argument);
    return *this;
}

Code& Code::when(const Condition& condition, const Code& body) {
    // The two zeros are the address of the else-part, which does not exist here. They are no
    // label, so they stay 0 when this code is appended elsewhere.
    op(Opcode::If, 0, 0);
    const Label end = newLabel();
    op(condition, body, Opcode::EndIf);
    bind(end);
    return *this;
}

Code& Code::when(const Condition& condition, const Code& body, const Code& otherwise) {
    op(Opcode::If);
    const Label elsePart = newLabel();
    const Label end = newLabel();
    op(condition, body, Opcode::Else);
    // Bound after `Else` has been written, so the address leads to the first byte of the other
    // body.
    bind(elsePart);
    op(otherwise, Opcode::EndIf);
    bind(end);
    return *this;
}

// Both addresses come before the condition. At the start of a `Code` the opcode and two fields
// fill five bytes, so `test` becomes 6.
Code& Code::whileTrue(const Condition& condition, const Code& body) {
    op(Opcode::While);
    const Label test = newLabel();
    const Label end = newLabel();
    bind(test);
    op(condition, body, Opcode::EndWhile);
    bind(end);
    return *this;
}

Code& Code::repeatUntil(const Code& body, const Condition& condition) {
    op(Opcode::Repeat);
    // Bound at once: the body begins right behind its own address field.
    bind(newLabel());
    return op(body, Opcode::Until, condition);
}

Code& Code::forEach(Value variable, Value from, Value to, const Code& body) {
    op(Opcode::For);
    const Label end = newLabel();
    op(variable, from, to, body, Opcode::Next);
    bind(end);
    return *this;
}

Code& Code::choose(Value selector, const std::vector<Alternative>& alternatives) {
    op(Opcode::Case, selector);
    const Label end = newLabel();
    for (const Alternative& alternative : alternatives) {
        // The otherwise-part has two fixed bytes in place of labels and no address of a next
        // alternative.
        if (alternative.labels.empty()) {
            op(otherwiseFirst, otherwiseSecond, alternative.body, Opcode::Leave);
            continue;
        }
        bytes_.insert(bytes_.end(), alternative.labels.begin(), alternative.labels.end());
        put(0);
        const Label next = newLabel();
        op(alternative.body, Opcode::Leave);
        bind(next);
    }
    bind(end);
    return *this;
}

Code& Code::unterminated() {
    // Matters only to the `Code` that is assembled; appended code never brings a closing byte
    // along.
    terminated_ = false;
    return *this;
}

// Asks `messageFor` once for every use of a text, even a repeated one. An empty function will do
// as long as the code holds no text, which is how `condition` calls it.
CodeBlock Code::assemble(const std::function<MessageRef(std::string_view)>& messageFor) const {
    CodeBlock block = bytes_;
    for (const TextUse& text : texts_) {
        const MessageRef message = messageFor(text.utf8);
        block[text.field] = message.group;
        block[text.field + 1] = message.number;
    }
    if (terminated_ && !block.empty())
        block.push_back(0);
    return block;
}

void Code::put(const Condition& condition) {
    bytes_.insert(bytes_.end(), condition.bytes.begin(), condition.bytes.end());
    put(Connector::End);
}

void Code::put(const Text& text) {
    // Notes where the reference will stand, then holds its place with an empty one until
    // `assemble`.
    texts_.push_back({bytes_.size(), text.utf8});
    put(MessageRef());
}

void Code::put(std::string_view inlineString) {
    const std::string characters = toDos(inlineString);
    // The length is that of the converted string, which can differ from its length in UTF-8.
    put(characters.size());
    bytes_.insert(bytes_.end(), characters.begin(), characters.end());
}

void Code::put(const Code& code) {
    // Taken before the bytes are appended. With an offset of 10, an address 4 in field 1 becomes
    // 14 in field 11, and it is listed again so that further nesting can move it once more.
    const std::size_t offset = bytes_.size();
    bytes_.insert(bytes_.end(), code.bytes_.begin(), code.bytes_.end());
    for (const std::size_t field : code.addresses_)
        addToAddress(addresses_.emplace_back(offset + field), offset);
    for (const TextUse& text : code.texts_)
        texts_.push_back({offset + text.field, text.utf8});
}

Code::Label Code::newLabel() {
    const Label label{addresses_.emplace_back(bytes_.size())};
    op(0, 0);
    return label;
}

void Code::bind(Label label) {
    // Addresses count from 1, hence the extra one: the target is the next byte to be written.
    // Since this adds to the field, a label may be bound only once.
    addToAddress(label.field, bytes_.size() + 1);
}

void Code::addToAddress(std::size_t field, std::size_t amount) {
    // The high byte comes first.
    const std::size_t address = (bytes_[field] << 8 | bytes_[field + 1]) + amount;
    bytes_[field] = toByte(address >> 8);
    bytes_[field + 1] = toByte(address);
}

Condition operator!(Condition single) {
    // Flips a bit in the first byte only, so of a whole chain just the first condition would be
    // negated. Negating twice restores it.
    single.bytes.front() ^= negated;
    return single;
}

Condition operator&&(Condition chain, const Condition& single) {
    return joined(std::move(chain), Connector::And, single);
}

Condition operator||(Condition chain, const Condition& single) {
    return joined(std::move(chain), Connector::Or, single);
}

Condition equal(Value left, Value right) {
    return condition(ConditionCode::Compare, left, Comparison::Equal, right);
}

Condition less(Value left, Value right) {
    return condition(ConditionCode::Compare, left, Comparison::Less, right);
}

Condition greater(Value left, Value right) {
    return condition(ConditionCode::Compare, left, Comparison::Greater, right);
}

Condition verbIs(Verb verb) {
    return equal(commandVerb, verb);
}

Condition present(Value object) {
    // `placedPresent` stands where a relation would; the literal 0 fills the holder's place.
    return condition(ConditionCode::Placed, object, placedPresent, Value(0));
}

Condition placed(Value object, Value holder, Relation relation) {
    return condition(ConditionCode::Placed, object, relation, holder);
}

Condition inState(Value object, State state) {
    return condition(ConditionCode::InState, object, state);
}

Condition has(Value object, ObjectFlag flag) {
    return condition(ConditionCode::HasFlag, object, flag);
}

Condition has(Value room, RoomFlag flag) {
    return condition(ConditionCode::RoomHasFlag, room, flag);
}

} // namespace kvz
