/*
 * Builds the code from a slash, two letters, the object number in hex and the digit of the case.
 */
#include "dosmachine/world/grammar.hpp"

#include "dosmachine/world/operands.hpp"

namespace kvz {

std::string ObjectRefCode(char letter, ObjectId object, Case grammaticalCase) {
    return std::string{'/', letter, typeLetter(OperandType::Object)} + hexByte(object) +
           std::to_string(toByte(grammaticalCase));
}

} // namespace kvz
