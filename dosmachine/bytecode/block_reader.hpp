// Reads the fields of a block's instructions, and never past the block's end.
#pragma once

#include "dosmachine/world/operands.hpp"
#include "dosmachine/world/records.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace kvz {

/// Thrown at an instruction that is cut off, and at structures that do not add up. It ends the block and
/// nothing else. So that such an instruction has no effect, each reads all its fields before it acts.
struct MalformedBlock {};

class BlockReader {
public:
    BlockReader(const World& world, const CodeBlock& block) : world_(world), block_(block) {}

    int length() const { return static_cast<int>(block_.size()); }
    int position() const { return position_; }
    void JumpToCodeOffset(int address) { position_ = address; }

    /// Games rely on this: the last byte of a block is never an opcode, unless it is the only one.
    bool atEnd() const { return position_ >= length(); }

    /// Address 0 holds no code and reads as 0.
    Byte byteAt(int address) const {
        if (address > length())
            throw MalformedBlock{};
        return address == 0 ? 0 : block_[address - 1];
    }

    Byte peek() const { return byteAt(position_); }
    Byte FetchCodeByte() { return byteAt(position_++); }

    /// A byte as an enumerator.
    template <typename Number>
    Number fetch() {
        return Number{FetchCodeByte()};
    }

    int fetchAddress();
    MessageRef fetchMessage() { return {FetchCodeByte(), FetchCodeByte()}; }
    std::string FetchInlineString();

    Operand fetchOperand() { return {fetch<OperandType>(), FetchCodeByte()}; }
    /// A count and that many operands.
    std::vector<Operand> fetchOperands();
    std::int32_t fetchValue() { return OperandValue(world_, fetchOperand()); }
    /// The low byte of a value: the number of an object, a room or the like.
    Byte fetchNumber() { return toByte(fetchValue()); }

private:
    const World& world_;
    const CodeBlock& block_;
    int position_ = 1;
};

} // namespace kvz
