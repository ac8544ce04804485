#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/math/math.h"
#include "engine/types/object.h"

namespace engine {

/// `object` itself when it passes the test; otherwise the first of its scene object, that object's
/// transform and that object's components that does. Null when none does.
Object* FindRelated(Object& object, const std::function<bool(const Object&)>& test);

/// A value of any type on its way through a call by name. Numbers convert among themselves, and a
/// reference to a scene object, its transform or a component converts to any other of these.
class Value {
public:
    Value() = default;

    template <class T>
        requires(!std::is_same_v<T, Value>)
    Value(const T& value) {
        if constexpr (IsRef<T>) {
            _held = Ref<Object>::FromId(value.Id());
        } else if constexpr (std::is_enum_v<T>) {
            _held = static_cast<int>(value);
        } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, int> &&
                             !std::is_same_v<T, float>) {
            _held = static_cast<double>(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            _held = std::string(value);
        } else {
            _held = value;
        }
    }

    bool IsEmpty() const { return !_held.has_value(); }

    /// The held value when it is exactly a `T`, or null.
    template <class T>
    T* GetIf() {
        return std::any_cast<T>(&_held);
    }
    template <class T>
    const T* GetIf() const {
        return std::any_cast<T>(&_held);
    }

    /// Whether `As<T>` gives a value rather than throwing.
    template <class T>
    bool Fits() const {
        if constexpr (IsRef<T>) {
            const auto* ref = GetIf<Ref<Object>>();
            return ref && (!*ref || FindRelated(**ref, &IsA<typename T::Target>));
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            return IsNumber();
        } else {
            using Held = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;
            return GetIf<Held>() != nullptr;
        }
    }

    /// Throws when the value cannot be a `T`.
    template <class T>
    T As() const {
        if constexpr (IsRef<T>) {
            return T::FromId(ToObject(&IsA<typename T::Target>, ShortName<typename T::Target>()));
        } else if constexpr (std::is_same_v<T, bool>) {
            return ToNumber() != 0;
        } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
            return static_cast<T>(ToInt(ToNumber()));
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(ToNumber());
        } else {
            using Held = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;
            const Held* held = GetIf<Held>();
            if (!held) ThrowMismatch(ShortName<T>());
            return *held;
        }
    }

private:
    bool IsNumber() const;
    double ToNumber() const;
    ObjectId ToObject(ObjectTest test, std::string_view wanted) const;
    [[noreturn]] void ThrowMismatch(std::string_view wanted) const;

    std::any _held;
};

}  // namespace engine
