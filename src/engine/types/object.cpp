#include "engine/types/object.h"

#include <fmt/core.h>

#include <array>
#include <cstddef>
#include <new>
#include <stdexcept>
#include <vector>

#include "engine/types/type_info.h"

namespace engine {
namespace {

// Slot 0 stays vacant: it is what an empty reference names, also before there is a table.
constinit detail::ObjectSlot vacantSlot;
constinit std::vector<detail::ObjectSlot> table;
constinit std::uint32_t firstFree = 0;

std::uint32_t TakeSlot() {
    if (firstFree != 0) return std::exchange(firstFree, table[firstFree].link);
    if (table.empty()) table.emplace_back();
    table.push_back({.generation = 1});
    detail::objectSlots = table.data();
    return static_cast<std::uint32_t>(table.size() - 1);
}

// Objects are made and destroyed on the main thread only, as the table above is.
namespace memory {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Pooled = false;  // The sanitizer sees each object's memory come and go.
#else
constexpr bool Pooled = true;
#endif

constexpr std::size_t Grain = 16;
constexpr std::size_t Largest = 512;
constexpr std::size_t ChunkBytes = 64 * 1024;
constexpr std::size_t CacheLine = 64;

struct FreeSlot {
    FreeSlot* next;
};

/// Slots of one size: those given back, then what is left of the newest chunk.
struct Shelf {
    FreeSlot* free = nullptr;
    std::byte* unused = nullptr;
    std::byte* end = nullptr;
};

// Chunks are kept for the life of the program: objects may be destroyed as late as its exit.
constinit std::array<Shelf, Largest / Grain> shelves;

std::size_t ShelfOf(std::size_t size) {
    return (size + Grain - 1) / Grain - 1;
}

void* Take(std::size_t size) {
    Shelf& shelf = shelves[ShelfOf(size)];
    if (shelf.free) return std::exchange(shelf.free, shelf.free->next);
    const std::size_t slot = (ShelfOf(size) + 1) * Grain;
    if (shelf.unused == shelf.end) {
        shelf.unused = static_cast<std::byte*>(::operator new(ChunkBytes, std::align_val_t{CacheLine}));
        shelf.end = shelf.unused + ChunkBytes / slot * slot;
    }
    return std::exchange(shelf.unused, shelf.unused + slot);
}

void Give(void* memory, std::size_t size) {
    Shelf& shelf = shelves[ShelfOf(size)];
    shelf.free = ::new (memory) FreeSlot{shelf.free};
}

}  // namespace memory

}  // namespace

void* Object::operator new(std::size_t size) {
    if (!memory::Pooled || size > memory::Largest) return ::operator new(size);
    return memory::Take(size);
}

void Object::operator delete(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    if (!memory::Pooled || size > memory::Largest) return ::operator delete(memory);
    memory::Give(memory, size);
}

constinit detail::ObjectSlot* detail::objectSlots = &vacantSlot;

void detail::ThrowEmptyReference(std::string_view typeName) {
    throw std::runtime_error(fmt::format("a reference to {} was used while empty", typeName));
}

Object::Object() {
    _id.index = TakeSlot();
    detail::ObjectSlot& slot = table[_id.index];
    slot.object = this;
    slot.link = 0;
    _id.generation = slot.generation;
}

Object::~Object() {
    table[_id.index] = {nullptr, _id.generation + 1, firstFree};
    firstFree = _id.index;
}

const TypeInfo& Object::GetType() const {
    if (!_type) _type = TypeInfo::Find(typeid(*this));
    if (!_type) throw std::logic_error(fmt::format("the type {} is not registered", typeid(*this).name()));
    return *_type;
}

std::string Object::Path() const {
    const TypeInfo* type = TypeInfo::Find(typeid(*this));
    return type ? std::string(type->name) : "object";
}

}  // namespace engine
