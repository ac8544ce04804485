// Operator new replaced for the whole benchmark program, so that a benchmark can count what a frame asks
// of the heap. It only counts; the memory still comes from malloc.
#include "allocations.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace benchmarks {
namespace {

// All threads share this counter. Relaxed order is enough, because only the total matters and no
// other data is published through it.
std::atomic<std::int64_t> allocations = 0;

// Counts before asking malloc, so a request that fails is counted too. An alignment of 0 stands
// for plain new and picks malloc.
void* Allocate(std::size_t size, std::size_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for zero bytes, which would be taken for a failure below, while
    // operator new has to give a real pointer.
    if (size == 0) size = 1;
    // aligned_alloc takes a size that is a multiple of the alignment: 100 bytes at alignment 64
    // become (100 + 63) / 64 * 64 = 128.
    void* memory = alignment <= alignof(std::max_align_t)
                       ? std::malloc(size)
                       : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (!memory) throw std::bad_alloc();
    return memory;
}

}  // namespace

std::int64_t Allocations() {
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace benchmarks

void* operator new(std::size_t size) {
    return benchmarks::Allocate(size, 0);
}

void* operator new[](std::size_t size) {
    return benchmarks::Allocate(size, 0);
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return benchmarks::Allocate(size, static_cast<std::size_t>(alignment));
}

void* operator new[](std::size_t size, std::align_val_t alignment) {
    return benchmarks::Allocate(size, static_cast<std::size_t>(alignment));
}

// The exception has to be caught here, because one leaving a noexcept function ends the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return benchmarks::Allocate(size, 0);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

// Memory from aligned_alloc is given back with free like any other, so the alignment is not
// needed.
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
