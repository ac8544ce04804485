// Reaching into objects by name, through their type descriptions.
#pragma once

#include "game/game.h"

namespace game {

struct ObjectExtensions {
    /// A deep copy. The scene objects and assets that the original refers to stay shared.
    template <class T>
    static T Copy(const T& original) {
        if constexpr (engine::detail::Described<T>) {
            return DeepCopy(original);
        } else {
            return original;
        }
    }

    /// Sets the designer field of that name, when `T` has one.
    template <class T>
    static void SetFieldValue(T& container, std::string_view fieldName, const Value& value) {
        const BoundMember field = FindMember({&container, &TypeOf<T>()}, fieldName);
        if (field && field.member->kind != Member::Kind::Method) field.Invoke(value);
    }
};

struct Utility {
    /// Reads a property of the singleton whose class is named `dataType`: the data asset of that name,
    /// or else the first active component of that class. Gives `T`'s default when the class, its
    /// instance or the property does not exist.
    template <class T>
    static T GetSingletonPropertyResult(std::string_view dataType, std::string_view propertyName,
                                        std::string_view singletonInstancePropertyName) {
        const Value value = ReadSingletonProperty(dataType, propertyName, singletonInstancePropertyName);
        return value.IsEmpty() ? T() : value.As<T>();
    }

private:
    static Value ReadSingletonProperty(std::string_view dataType, std::string_view propertyName,
                                       std::string_view singletonInstancePropertyName);
};

}  // namespace game
