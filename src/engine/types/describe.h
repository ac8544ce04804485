// How a class describes itself:
//
//     void PopupWindow::Describe(Type<PopupWindow>& type) {
//         type.Base<WindowBase>();
//         type.Field("title", &PopupWindow::title).Required();
//         type.Method("Dismiss", &PopupWindow::Dismiss);
//     }
//
// A class that adds nothing needs no `Describe` of its own. Loading, cloning, messages, designer
// events and member paths all work from this one description. Every text given here is a literal.
#pragma once

#include <map>
#include <string_view>
#include <type_traits>

#include "engine/tasks/task.h"
#include "engine/types/type_info.h"
#include "engine/types/value_type.h"

namespace engine {

class Component;

template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    /// Takes over the fields and methods of a base class. `Component` need not be named.
    template <class B>
    void Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        _info.base = &TypeOf<B>();
        _info.toBase = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
    }

    /// A second name in content. A component's lower-case alias is also a key of scene objects.
    void Alias(std::string_view alias) { _info.alias = alias; }
    void Title(std::string_view title) { _info.title = title; }
    void Category(std::string_view category) { _info.category = category; }

    /// A designer field: read from content and copied with the object. See value_type.h for its types.
    template <class F, class Class>
    Member& Field(std::string_view name, F Class::*field) {
        Member& member = Add(Member::Kind::Field, name);
        member.type = &ValueTypeOf<F>();
        member.pointer = MemberPointer(field);
        member.locate = [](void* self, const MemberPointer& pointer) -> void* {
            return &(static_cast<T*>(self)->*pointer.As<F Class::*>());
        };
        return member;
    }

    /// A method with at most one parameter that can be called by name. A `Task` it returns is started.
    template <class M>
    Member& Method(std::string_view name, M method) {
        Member& member = Add(Member::Kind::Method, name);
        BindCall(member, method);
        return member;
    }

    /// A value that can be read by name at run time, but is neither loaded nor copied.
    template <class Getter>
    Member& Property(std::string_view name, Getter getter) {
        using Result = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        Member& member = Add(Member::Kind::Property, name);
        if constexpr (detail::Simple<Result>) member.type = &ValueTypeOf<Result>();
        member.getterPointer = MemberPointer(getter);
        member.get = [](void* self, const MemberPointer& pointer) {
            return Value((static_cast<T*>(self)->*pointer.As<Getter>())());
        };
        return member;
    }

    template <class Getter, class Setter>
    Member& Property(std::string_view name, Getter getter, Setter setter) {
        Member& member = Property(name, getter);
        BindCall(member, setter);
        return member;
    }

private:
    template <class Result, class Class, class... Parameters>
    static void BindCall(Member& member, Result (Class::*method)(Parameters...)) {
        BindCallOf<decltype(method), Result, std::remove_cvref_t<Parameters>...>(member, method);
    }
    template <class Result, class Class, class... Parameters>
    static void BindCall(Member& member, Result (Class::*method)(Parameters...) const) {
        BindCallOf<decltype(method), Result, std::remove_cvref_t<Parameters>...>(member, method);
    }

    template <class M, class Result, class... Parameters>
    static void BindCallOf(Member& member, M method) {
        static_assert(sizeof...(Parameters) <= 1,
                      "A method that is called by name takes at most one argument.");
        member.takesArgument = sizeof...(Parameters) == 1;
        (DescribeArgument<Parameters>(member), ...);
        member.pointer = MemberPointer(method);
        member.call = [](void* self, const MemberPointer& pointer, [[maybe_unused]] const Value& argument) {
            if constexpr (std::is_same_v<Result, Task>) {
                return (static_cast<T*>(self)->*pointer.As<M>())(argument.As<Parameters>()...).Start();
            } else {
                static_cast<void>((static_cast<T*>(self)->*pointer.As<M>())(argument.As<Parameters>()...));
                return TaskHandle();
            }
        };
    }

    template <class Parameter>
    static void DescribeArgument(Member& member) {
        if constexpr (std::is_same_v<Parameter, std::string_view>) {
            member.type = &ValueTypeOf<std::string>();
        } else if constexpr (detail::Simple<Parameter>) {
            member.type = &ValueTypeOf<Parameter>();
        }
    }

    Member& Add(Member::Kind kind, std::string_view name) {
        Member& member = _info.members.emplace_back();
        member.kind = kind;
        member.name = name;
        return member;
    }

    TypeInfo& _info;
};

namespace detail {

template <class Described>
Described* DescribedBy(void (*)(Type<Described>&));

template <class T>
TypeInfo BuildTypeInfo() {
    TypeInfo info;
    info.name = ShortName<T>();
    Type<T> type(info);
    if constexpr (std::is_base_of_v<Component, T>) {
        info.order = T::ExecutionOrder;
        if constexpr (!std::is_same_v<Component, T>) type.template Base<Component>();
    }
    if constexpr (Described<T>) {
        using Describer = std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>;
        if constexpr (std::is_same_v<Describer, T>) {
            T::Describe(type);
        } else {
            type.template Base<Describer>();
        }
    }
    if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
        info.create = []() -> Object* { return new T; };
    }
    if constexpr (ReadsItself<T>) {
        info.readContent = [](void* self, const Node& node, Loader& loader) {
            static_cast<T*>(self)->ReadContent(node, loader);
        };
    }
    if constexpr (requires(T& value) { value.AfterLoad(); }) {
        info.afterLoad = [](void* self) { static_cast<T*>(self)->AfterLoad(); };
    }
    return info;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& info = TypeInfo::Keep(typeid(T), detail::BuildTypeInfo<T>());
    return info;
}

/// The classes that content may name: components, data assets and the entries of polymorphic lists.
/// Plain records need no entry.
class TypeRegistry {
public:
    template <class... Types>
    void Add() {
        (Add(TypeOf<Types>()), ...);
    }
    void Add(const TypeInfo& type);

    /// By short name or alias; null when there is none.
    const TypeInfo* Find(std::string_view name) const;

private:
    std::map<std::string_view, const TypeInfo*> _types;
};

}  // namespace engine
