/*
 * Copies described fields from one object to another by walking its `TypeInfo`, base classes
 * first; `Clone` creates the object to copy into.
 */
#include "engine/types/cloner.h"

namespace engine {
namespace {

void CopyMembers(const TypeInfo& type, void* to, void* from, const Cloner& cloner) {
    if (type.base) CopyMembers(*type.base, type.toBase(to), type.toBase(from), cloner);
    for (const Member& member : type.members) {
        // Methods and properties have no storage to copy.
        if (member.kind != Member::Kind::Field) continue;
        member.type->copy(member.locate(to, member.pointer), member.locate(from, member.pointer), cloner);
    }
}

}  // namespace

void Cloner::CopyFields(const TypeInfo& type, void* to, const void* from) const {
    CopyMembers(type, to, const_cast<void*>(from), *this);
    // Runs once all fields are in place, base ones included, because it may depend on any of them.
    if (type.afterLoad) type.afterLoad(to);
}

std::unique_ptr<Object> Cloner::Clone(const Object& original) const {
    const TypeInfo& type = original.GetType();
    std::unique_ptr<Object> copy = type.Create();
    // `dynamic_cast<void*>` yields the start of the whole object, which the untyped member access
    // expects; the `Object` part may lie elsewhere.
    CopyFields(type, dynamic_cast<void*>(copy.get()), dynamic_cast<const void*>(&original));
    return copy;
}

}  // namespace engine
