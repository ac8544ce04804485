#include "engine/types/object.h"

#include <fmt/core.h>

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

}  // namespace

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
