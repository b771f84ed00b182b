/*
 * Replaces global operator new and delete so that allocations through the forms defined here raise
 * one shared counter. Memory comes from malloc and goes back through free, so both sides must
 * change together.
 */
#include "bench/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
size_t gAllocations = 0;

void* counted(std::size_t size) noexcept {
    ++gAllocations;
    // malloc(0) may return null, which the throwing operator new would take for a failure.
    return std::malloc(size ? size : 1);
}
}  // namespace

size_t rimbench::allocations() {
    return gAllocations;
}

// GCC pairs our free() with the operator new it sees inlined and warns; the pair is ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Counted once, inside the single-object form.
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return counted(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return counted(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
