#include "dosmachine/world/grammar.hpp"

namespace kvz {

std::string ObjectRefCode(char letter, ObjectId object, Case grammaticalCase) {
    return std::string{'/', letter, '&'} + hexByte(object) + std::to_string(toByte(grammaticalCase));
}

} // namespace kvz
