// The types that a designer field can have, and how each is read from content and copied.
//
//   bool, numbers, std::string, an enum class   as YAML writes them; an enumeration by its name
//   Vec2, Vec3, Vec4                            [x, y, z], or one number for all
//   Color                                       "#RRGGBB[AA]", [r, g, b, a], or a palette name: ink, ink/0.5
//   Ref<T>                                      see `Loader::Resolve`
//   std::vector, std::map, std::optional        a list, a mapping, a value or null
//   std::unique_ptr<T>, T an Object             `ClassName: {fields}`, or `ClassName` alone
//   a record with `Describe`                    a mapping of its fields
//
// A type that is written in a way of its own has `void ReadContent(const Node&, Loader&)`. One that
// holds references outside described fields has `void CopyContent(const T&, const Cloner&)`. One that
// derives state from its fields has `void AfterLoad()`, which runs after reading and after copying.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/loader.h"
#include "engine/content/node.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/types/cloner.h"
#include "engine/types/type_info.h"

namespace engine {

class DataAsset;

template <class T>
const TypeInfo& TypeOf();
template <class T>
const ValueType& ValueTypeOf();

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool IsInstanceOf = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool IsInstanceOf<Template<Arguments...>, Template> = true;

template <class T>
concept Described = requires { &T::Describe; };
template <class T>
concept ReadsItself =
    requires(T& value, const Node& node, Loader& loader) { value.ReadContent(node, loader); };
template <class T>
concept CopiesItself = requires(T& value, const Cloner& cloner) { value.CopyContent(value, cloner); };
template <class T>
concept Vector = std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>;

/// Holds no reference, so that assignment copies it.
template <class T>
concept Plain = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> || Vector<T> ||
                std::is_same_v<T, Color> || (ReadsItself<T> && !Described<T> && !CopiesItself<T>);

/// Content can write it as the argument of a call.
template <class T>
concept Simple = Plain<T> || IsRef<T>;

}  // namespace detail

template <class T>
void Loader::Read(T& value, const Node& node) {
    if constexpr (detail::Described<T>) {
        ReadInstance({&value, &TypeOf<T>()}, node);
    } else if constexpr (detail::ReadsItself<T>) {
        value.ReadContent(node, *this);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = node.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(node.AsInt());
    } else if constexpr (std::is_floating_point_v<T>) {
        value = node.AsFloat();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = node.AsText();
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(node.AsChoice(EnumNames<T>));
    } else if constexpr (detail::Vector<T>) {
        node.AsFloats({&value.x, sizeof(T) / sizeof(float)});
    } else if constexpr (std::is_same_v<T, Color>) {
        value = ReadColor(node);
    } else if constexpr (IsRef<T>) {
        using Target = typename T::Target;
        value = T::FromId(std::is_base_of_v<DataAsset, Target>
                              ? ResolveAsset(node, &IsA<Target>, ShortName<Target>())
                              : Resolve(node, &IsA<Target>, ShortName<Target>()));
    } else if constexpr (detail::IsInstanceOf<T, std::vector>) {
        value.clear();
        for (const Node& item : node.AsList()) value.push_back(Read<typename T::value_type>(item));
    } else if constexpr (detail::IsInstanceOf<T, std::map>) {
        for (const Node& entry : node.AsMapping()) {
            value.insert_or_assign(Read<typename T::key_type>(entry.Key()),
                                   Read<typename T::mapped_type>(entry));
        }
    } else if constexpr (detail::IsInstanceOf<T, std::optional>) {
        value = node.IsNull() ? T() : T(Read<typename T::value_type>(node));
    } else if constexpr (detail::IsInstanceOf<T, std::unique_ptr>) {
        using Target = typename T::element_type;
        value.reset(dynamic_cast<Target*>(ReadObject(node, &IsA<Target>, ShortName<Target>()).release()));
    } else {
        static_assert(!sizeof(T), "This type cannot be a designer field: give it Describe or ReadContent.");
    }
}

template <class T>
void Cloner::Copy(T& to, const T& from) const {
    if constexpr (detail::Plain<T>) {
        to = from;
    } else if constexpr (detail::CopiesItself<T>) {
        to.CopyContent(from, *this);
    } else if constexpr (detail::Described<T>) {
        CopyFields(TypeOf<T>(), &to, &from);
    } else if constexpr (IsRef<T>) {
        to = T::FromId(Remap(from.Id()));
    } else if constexpr (detail::IsInstanceOf<T, std::vector>) {
        if constexpr (detail::Plain<typename T::value_type>) {
            to = from;
        } else {
            to = T(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) Copy(to[i], from[i]);
        }
    } else if constexpr (detail::IsInstanceOf<T, std::map>) {
        to.clear();
        for (const auto& [key, value] : from) Copy(to[key], value);
    } else if constexpr (detail::IsInstanceOf<T, std::optional>) {
        to.reset();
        if (from) Copy(to.emplace(), *from);
    } else {
        to.reset(from ? dynamic_cast<typename T::element_type*>(Clone(*from).release()) : nullptr);
    }
}

/// A copy that shares nothing with the original but the objects that it refers to.
template <class T>
T DeepCopy(const T& original) {
    T copy{};
    Cloner().Copy(copy, original);
    return copy;
}

namespace detail {

template <class T>
constexpr ValueType MakeValueType() {
    ValueType type;
    type.read = [](void* value, const Node& node, Loader& loader) {
        loader.Read(*static_cast<T*>(value), node);
    };
    type.copy = [](void* to, const void* from, const Cloner& cloner) {
        cloner.Copy(*static_cast<T*>(to), *static_cast<const T*>(from));
    };
    if constexpr (Simple<T>) {
        type.readValue = [](const Node& node, Loader& loader) { return Value(loader.Read<T>(node)); };
        type.get = [](const void* value) { return Value(*static_cast<const T*>(value)); };
        type.set = [](void* value, const Value& given) { *static_cast<T*>(value) = given.As<T>(); };
    }
    if constexpr (Vector<T> || std::is_same_v<T, Color>) {
        type.channels = std::string_view(Vector<T> ? "xyzw" : "rgba", sizeof(T) / sizeof(float));
        type.inside = [](Value& value) -> void* { return value.GetIf<T>(); };
    } else if constexpr (Described<T>) {
        type.open = [](void* value) { return Instance{value, &TypeOf<T>()}; };
    } else if constexpr (IsRef<T>) {
        type.open = [](void* value) {
            return Instance::Of(*Ref<Object>::FromId(static_cast<T*>(value)->Id()));
        };
    } else if constexpr (IsInstanceOf<T, std::unique_ptr>) {
        type.open = [](void* value) { return Instance::Of(*Ref<Object>(static_cast<T*>(value)->get())); };
    } else if constexpr (IsInstanceOf<T, std::vector> && !std::is_same_v<T, std::vector<bool>>) {
        type.element = [](void* list, int index) {
            return Place{&static_cast<T*>(list)->at(index), &ValueTypeOf<typename T::value_type>()};
        };
    }
    return type;
}

}  // namespace detail

template <class T>
const ValueType& ValueTypeOf() {
    static constexpr ValueType type = detail::MakeValueType<T>();
    return type;
}

// The commonest are compiled once.
extern template const ValueType& ValueTypeOf<bool>();
extern template const ValueType& ValueTypeOf<int>();
extern template const ValueType& ValueTypeOf<float>();
extern template const ValueType& ValueTypeOf<std::string>();
extern template const ValueType& ValueTypeOf<Vec2>();
extern template const ValueType& ValueTypeOf<Vec3>();
extern template const ValueType& ValueTypeOf<Color>();
extern template const ValueType& ValueTypeOf<Ref<SceneObject>>();
extern template const ValueType& ValueTypeOf<Ref<Transform>>();

}  // namespace engine
