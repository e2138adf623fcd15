// Arithmetic, chance and arrays.
#include "dosmachine/bytecode/block_run.hpp"

#include <vector>

namespace kvz {

// A divisor of zero leaves the target as it was. Division rounds toward zero and the remainder
// takes the sign of the dividend, so -7 and 2 give -3 and -1. In 64 bits, -2147483648 divided by
// -1 does not overflow.
void BlockRun::divide(Opcode opcode) {
    const Operand target = code_.fetchOperand();
    const std::int64_t divisor = code_.fetchValue();
    const std::int64_t dividend = OperandValue(world, target);
    if (divisor != 0)
        assign(target, opcode == Opcode::Divide ? dividend / divisor : dividend % divisor);
}

// Both ends belong to the range, hence the + 1: for 3 and 7 the generator is asked for one of five
// values.
std::int64_t BlockRun::randomBetween(std::int64_t low, std::int64_t high) {
    return low + random.below(high - low + 1);
}

void BlockRun::assignRandom() {
    const Operand target = code_.fetchOperand();
    // Kept in a variable because C++ leaves the order of two fetches within one call open, and the
    // low end comes first in the code.
    const std::int32_t low = code_.fetchValue();
    assign(target, randomBetween(low, code_.fetchValue()));
}

void BlockRun::pickOne() {
    const Operand target = code_.fetchOperand();
    // The operands are all fetched, but only the chosen one is evaluated. An empty list leaves the
    // target unchanged.
    const std::vector<Operand> choices = code_.fetchOperands();
    if (!choices.empty())
        assign(target, OperandValue(world, choices[random.below(std::ssize(choices))]));
}

/// None for a number that names no array, or one that no operand type reaches.
ArrayDescriptor* BlockRun::fetchArray() {
    // Callers must expect null, and still fetch the rest of their instruction, or the next one
    // would be read from the wrong place.
    const Byte number = code_.FetchCodeByte();
    return number <= maxArrays ? world.variables.arrays.find(number) : nullptr;
}

// The first index runs fastest, and indices count from 0. With `dim1` 10 and `dim2` 5, the indices
// 3, 2, 1 give 3 + 10 * (2 + 5 * 1) = 73. The third dimension is not needed for this. All three
// indices are fetched even without an array.
std::uint16_t BlockRun::fetchCellNumber(const ArrayDescriptor* array) {
    const std::int64_t i = code_.fetchValue();
    const std::int64_t j = code_.fetchValue();
    const std::int64_t k = code_.fetchValue();
    return array != nullptr ? static_cast<std::uint16_t>(i + array->dim1 * (j + array->dim2 * k)) : 0;
}

// Only the low byte of its number addresses a cell.

Byte BlockRun::readCell() {
    const ArrayDescriptor* array = fetchArray();
    // Cell number 300, for example, addresses cell 44.
    const Byte cell = toByte(fetchCellNumber(array));
    return array != nullptr ? array->ArrayGetByte(cell) : 0;
}

void BlockRun::writeCell() {
    ArrayDescriptor* array = fetchArray();
    const Byte cell = toByte(fetchCellNumber(array));
    // Fetched before the check for an array, so that the instruction is passed in full either way.
    const Byte value = code_.fetchNumber();
    if (array != nullptr)
        array->ArraySetByte(cell, value);
}

void BlockRun::fillCells() {
    ArrayDescriptor* array = fetchArray();
    // As a byte, the cell number goes on from 255 to 0: three values from cell 254 on fill the
    // cells 254, 255 and 0.
    Byte cell = code_.fetchNumber();
    for (const Operand value : code_.fetchOperands()) {
        if (array != nullptr)
            array->ArraySetByte(cell++, toByte(OperandValue(world, value)));
    }
}

} // namespace kvz
