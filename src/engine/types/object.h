// Objects and the references to them.
//
// Every object has exactly one owner; everyone else holds a `Ref`, which reads as empty once the
// object is gone and throws when it is used empty. A plain pointer or reference to a scene object
// or a component is good until the end of the frame. All of this belongs to the main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/types/names.h"

namespace engine {

class Object;
class TypeInfo;

/// A place in the table of objects, and which of that place's tenants is meant.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool operator==(const ObjectId&) const = default;
};

namespace detail {

struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
    std::uint32_t link = 0;  ///< When free, the next free slot; while being cloned, the copy's slot.
};

/// The table outlives runtimes, so that a reference kept from an earlier one reads as empty.
extern constinit ObjectSlot* objectSlots;

inline Object* Resolve(ObjectId id) {
    const ObjectSlot& slot = objectSlots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

[[noreturn]] void ThrowEmptyReference(std::string_view typeName);

}  // namespace detail

/// Anything that can be referred to, reached by name, or own listeners, tasks and tweens: scene
/// objects, components, data assets, and the entries of polymorphic lists.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Objects of one size are kept together, in the order they were made, so that a pass over many
    // of them reads memory in order and does not share its cache lines with unrelated data.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    static void operator delete(void* memory, std::size_t size) noexcept;
    static void operator delete(void* memory, std::align_val_t alignment) noexcept {
        ::operator delete(memory, alignment);
    }

    ObjectId Id() const { return _id; }
    /// The description of the object's own class, which must be registered or have been asked for.
    const TypeInfo& GetType() const;
    /// How the log names the object.
    virtual std::string Path() const;
    /// True while the object is being destroyed: it is still whole, but not for long.
    bool IsEnding() const { return _ending; }

private:
    friend class TypeInfo;
    friend class World;

    ObjectId _id;
    mutable const TypeInfo* _type = nullptr;
    bool _ending = false;
};

/// A reference that cannot dangle. `T` is an `Object`, or an interface that one implements.
template <class T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : _id(IdOf(target)) {}
    Ref(T* target) : _id(target ? IdOf(*target) : ObjectId()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(Ref<U> other) : _id(other.Id()) {}

    /// The caller vouches that the id is empty or names a `T`.
    static Ref FromId(ObjectId id) {
        Ref ref;
        ref._id = id;
        return ref;
    }

    ObjectId Id() const { return _id; }
    explicit operator bool() const { return detail::Resolve(_id) != nullptr; }

    /// The target, or null.
    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(detail::Resolve(_id));
        } else {
            return dynamic_cast<T*>(detail::Resolve(_id));
        }
    }

    T* operator->() const {
        T* target = Get();
        if (!target) [[unlikely]]
            detail::ThrowEmptyReference(ShortName<T>());
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a `U`; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(detail::Resolve(_id));
    }

    /// All empty references are equal.
    friend bool operator==(Ref a, Ref b) { return detail::Resolve(a._id) == detail::Resolve(b._id); }

private:
    static ObjectId IdOf(T& target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<Object&>(target).Id();
        } else {
            return dynamic_cast<Object&>(target).Id();
        }
    }

    ObjectId _id;
};

template <class T>
inline constexpr bool IsRef = false;
template <class T>
inline constexpr bool IsRef<Ref<T>> = true;

/// A test of an object, most often of its class.
using ObjectTest = bool (*)(const Object&);

template <class T>
bool IsA(const Object& object) {
    if constexpr (std::is_final_v<T>) {
        return typeid(object) == typeid(T);
    } else {
        return dynamic_cast<const T*>(&object) != nullptr;
    }
}

}  // namespace engine
