#pragma once

// Counts the calls of operator new since its construction. It replaces the operator, so only one source file of a
// test program may include it.

#include <cstdlib>
#include <new>

namespace mirdakrules_25_0::test {

class AllocationCounter {
public:
    long count() const { return total - start_; }

    static inline long total = 0;

private:
    long start_ = total;
};

}  // namespace mirdakrules_25_0::test

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++mirdakrules_25_0::test::AllocationCounter::total;
    return std::malloc(size);
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
