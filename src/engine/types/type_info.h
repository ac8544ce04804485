// What the engine knows of a class by name. Descriptions are written with `Type<T>` (describe.h),
// built on first use, and never change afterwards.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/tasks/task.h"
#include "engine/types/object.h"
#include "engine/types/value.h"

namespace engine {

class Cloner;
class Loader;
struct Node;
struct ValueType;

/// A record or an object, with the description that its address belongs to.
struct Instance {
    void* address = nullptr;
    const TypeInfo* type = nullptr;

    static Instance Of(Object& object) { return {dynamic_cast<void*>(&object), &object.GetType()}; }
};

/// A field or a list entry.
struct Place {
    void* address = nullptr;
    const ValueType* type = nullptr;
};

/// What can be done with a field of one C++ type. An operation that does not apply is null.
struct ValueType {
    void (*read)(void* value, const Node&, Loader&) = nullptr;
    void (*copy)(void* to, const void* from, const Cloner&) = nullptr;

    // For the types that a `Value` carries.
    Value (*readValue)(const Node&, Loader&) = nullptr;
    Value (*get)(const void* value) = nullptr;
    void (*set)(void* value, const Value&) = nullptr;
    void* (*inside)(Value&) = nullptr;

    // The ways on along a member path.
    Instance (*open)(void* value) = nullptr;
    Place (*element)(void* list, int index) = nullptr;
    std::string_view channels;  ///< The names of a vector's or a colour's floats.
};

/// A pointer to a member, of whatever class and type.
class MemberPointer {
public:
    MemberPointer() = default;
    template <class Pointer>
    explicit MemberPointer(Pointer pointer) {
        static_assert(std::is_member_pointer_v<Pointer> && sizeof(Pointer) <= sizeof(_bytes));
        std::memcpy(_bytes.data(), &pointer, sizeof(pointer));
    }

    template <class Pointer>
    Pointer As() const {
        Pointer pointer;
        std::memcpy(&pointer, _bytes.data(), sizeof(pointer));
        return pointer;
    }

    bool operator==(const MemberPointer&) const = default;

private:
    std::array<std::byte, 2 * sizeof(void*)> _bytes{};
};

/// A field, a property or a method.
struct Member {
    enum class Kind { Field, Property, Method };

    /// Content must give this field.
    Member& Required();
    /// Content may give this field's value alone, in place of a mapping of fields.
    Member& Main();
    Member& Category(std::string_view text);

    Kind kind = Kind::Field;
    std::string_view name;
    std::string_view category;
    bool isRequired = false;
    bool isMain = false;
    bool takesArgument = true;
    const ValueType* type = nullptr;  ///< Of the value, or of the argument when content can write one.

    MemberPointer pointer;
    MemberPointer getterPointer;
    void* (*locate)(void* self, const MemberPointer&) = nullptr;
    TaskHandle (*call)(void* self, const MemberPointer&, const Value&) = nullptr;
    Value (*get)(void* self, const MemberPointer&) = nullptr;
};

/// A member of one particular instance.
struct BoundMember {
    const Member* member = nullptr;
    void* self = nullptr;

    explicit operator bool() const { return member != nullptr; }
    /// Where a field lies.
    Place Locate() const { return {member->locate(self, member->pointer), member->type}; }
    Value Get() const;
    bool CanInvoke() const;
    /// Calls a method, or sets a field or a property. Returns the task that this has started, if any.
    TaskHandle Invoke(const Value& argument = {}) const;
};

class TypeInfo {
public:
    /// The description of exactly this class, if it has been built.
    static const TypeInfo* Find(const std::type_info& id);
    /// Keeps a finished description for the rest of the process.
    static const TypeInfo& Keep(const std::type_info& id, TypeInfo&& type);

    /// A new object of the class; throws for an abstract one or a plain record.
    std::unique_ptr<Object> Create() const;
    /// Whether the class or one of its described bases has this short name.
    bool Is(std::string_view typeName) const;
    /// Looks in the class, then in its bases.
    const Member* FindMember(std::string_view memberName) const;

    std::string_view name;
    std::string_view alias;
    std::string_view title;
    std::string_view category;
    int order = 0;
    std::vector<Member> members;  ///< Its own, without those of its bases.

    const TypeInfo* base = nullptr;
    void* (*toBase)(void* self) = nullptr;
    Object* (*create)() = nullptr;
    void (*readContent)(void* self, const Node&, Loader&) = nullptr;
    void (*afterLoad)(void* self) = nullptr;
};

/// Visits the members of an instance, those of its bases first.
template <class Visitor>
void ForEachMember(Instance instance, const Visitor& visit) {
    const TypeInfo& type = *instance.type;
    if (type.base) ForEachMember({type.toBase(instance.address), type.base}, visit);
    for (const Member& member : type.members) visit(BoundMember{&member, instance.address});
}

/// Empty when the instance has no member of that name.
BoundMember FindMember(Instance instance, std::string_view name);

}  // namespace engine
