// The names of types and of enumeration values, as the compiler spells them.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {
namespace detail {

/// The template argument in a function's signature.
constexpr std::string_view ArgumentIn(std::string_view signature) {
    const std::string_view rest = signature.substr(signature.find(" = ") + 3);
    return rest.substr(0, rest.find_first_of(";]"));
}

/// Without the namespaces and classes that stand before `end`.
constexpr std::string_view Unqualified(std::string_view name, std::size_t end = std::string_view::npos) {
    const auto scope = name.rfind("::", end);
    return scope == name.npos ? name : name.substr(scope + 2);
}

template <auto Enumerator>
constexpr std::string_view EnumeratorName() {
    const std::string_view name = Unqualified(ArgumentIn(__PRETTY_FUNCTION__));
    const bool isCast = name.find(')') != name.npos;
    return isCast ? std::string_view() : name;
}

template <class Enum, int... Numbers>
constexpr auto EnumeratorNames(std::integer_sequence<int, Numbers...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Numbers)>()...};
}

}  // namespace detail

/// The name of a class without its namespace.
template <class T>
constexpr std::string_view ShortName() {
    const std::string_view name = detail::ArgumentIn(__PRETTY_FUNCTION__);
    return detail::Unqualified(name, name.find('<'));
}

/// The names of an `enum class` by number, empty where there is no value. Values lie in 0..47.
template <class Enum>
inline constexpr auto EnumNames = detail::EnumeratorNames<Enum>(std::make_integer_sequence<int, 48>());

template <class Enum>
    requires std::is_enum_v<Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto number = static_cast<std::size_t>(value);
    return number < EnumNames<Enum>.size() ? EnumNames<Enum>[number] : std::string_view();
}

}  // namespace engine
