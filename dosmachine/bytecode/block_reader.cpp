/*
 * Puts fields of several bytes together from single fetches, which throw MalformedBlock once they
 * pass the block's end.
 */
#include "dosmachine/bytecode/block_reader.hpp"

namespace kvz {

int BlockReader::fetchAddress() {
    // Fetched in its own statement because | does not fix the order of its operands: 1, then 44,
    // gives 300.
    const Byte high = FetchCodeByte();
    return high << 8 | FetchCodeByte();
}

std::string BlockReader::FetchInlineString() {
    std::string text(FetchCodeByte(), ' ');
    for (char& character : text)
        character = static_cast<char>(FetchCodeByte());
    return cut(text, lineCapacity);
}

std::vector<Operand> BlockReader::fetchOperands() {
    std::vector<Operand> operands(FetchCodeByte());
    for (Operand& operand : operands)
        operand = fetchOperand();
    return operands;
}

} // namespace kvz
