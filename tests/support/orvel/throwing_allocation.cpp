// The address sanitizer ends the program when operator new finds no memory, where the library would throw
// std::bad_alloc. Its malloc can return null instead (allocator_may_return_null), so under the sanitizer
// story_runner allocates through malloc, and a story can run out of memory there as it does anywhere else.
// The sanitizer still watches every block; only whether new and delete match goes unchecked.
#include "tests/support/address_sanitizer.hpp"

#ifdef ORVEL_ADDRESS_SANITIZER

#include <cstdlib>
#include <new>

void* operator new(std::size_t size) {
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new[](std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
    return std::malloc(size == 0 ? 1 : size);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete[](void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::size_t /*size*/) noexcept {
    std::free(block);
}

void operator delete(void* block, const std::nothrow_t& /*unused*/) noexcept {
    std::free(block);
}

void operator delete[](void* block, const std::nothrow_t& /*unused*/) noexcept {
    std::free(block);
}

#endif
