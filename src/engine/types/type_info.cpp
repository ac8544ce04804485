/*
 * Keeps one description per C++ type in a process-wide map and answers lookups by name from it.
 * Searches go through a class's own members first and then up the chain of bases, so a derived
 * member hides a base's of the same name. A BoundMember then reads or writes through the function
 * pointers its description holds.
 */
#include "engine/types/type_info.h"

#include <fmt/core.h>

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

// Built on the first call, so it can be used while other static objects are still being
// initialised. Rehashing does not move the entries, which lets pointers to them be kept.
std::unordered_map<std::type_index, TypeInfo>& Descriptions() {
    static std::unordered_map<std::type_index, TypeInfo> descriptions;
    return descriptions;
}

const Member* FindOwnMember(const TypeInfo& type, std::string_view name) {
    for (const Member& member : type.members) {
        if (member.name == name) return &member;
    }
    return nullptr;
}

}  // namespace

Member& Member::Required() {
    isRequired = true;
    return *this;
}

Member& Member::Main() {
    isMain = true;
    return *this;
}

Member& Member::Category(std::string_view text) {
    category = text;
    return *this;
}

Value BoundMember::Get() const {
    // A getter comes first; otherwise the field's own memory is read, if its type can be turned
    // into a Value.
    if (member->get) return member->get(self, member->getterPointer);
    if (member->locate && member->type->get) return member->type->get(Locate().address);
    throw std::logic_error(fmt::format("'{}' cannot be read by name", member->name));
}

bool BoundMember::CanInvoke() const {
    return member->call || (member->locate && member->type->set);
}

TaskHandle BoundMember::Invoke(const Value& argument) const {
    if (!CanInvoke()) throw std::logic_error(fmt::format("'{}' cannot be set by name", member->name));
    if (member->call) return member->call(self, member->pointer, argument);
    member->type->set(Locate().address, argument);
    return {};
}

const TypeInfo* TypeInfo::Find(const std::type_info& id) {
    const auto found = Descriptions().find(id);
    return found == Descriptions().end() ? nullptr : &found->second;
}

const TypeInfo& TypeInfo::Keep(const std::type_info& id, TypeInfo&& type) {
    // Emplace leaves an existing entry alone, so a second description of the same class is dropped
    // and the first is returned.
    return Descriptions().emplace(id, std::move(type)).first->second;
}

std::unique_ptr<Object> TypeInfo::Create() const {
    if (!create) throw std::logic_error(fmt::format("a {} cannot be made by name", name));
    std::unique_ptr<Object> object(create());
    object->_type = this;
    return object;
}

bool TypeInfo::Is(std::string_view typeName) const {
    return name == typeName || (base && base->Is(typeName));
}

const Member* TypeInfo::FindMember(std::string_view memberName) const {
    const Member* own = FindOwnMember(*this, memberName);
    return own || !base ? own : base->FindMember(memberName);
}

BoundMember FindMember(Instance instance, std::string_view name) {
    const TypeInfo& type = *instance.type;
    if (const Member* own = FindOwnMember(type, name)) return {own, instance.address};
    // The address must change along with the description, as a base may lie at another offset
    // within the object.
    return type.base ? FindMember({type.toBase(instance.address), type.base}, name) : BoundMember();
}

}  // namespace engine
