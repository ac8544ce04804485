/*
 * Walks a dotted path one name at a time and writes the value where it ends. SetMemberAtPath looks
 * names up on an instance, SetInside goes on through a field's memory, and the two hand over to
 * each other as records open. Fields are written in place, while a property is read, changed as a
 * copy and handed back whole.
 */
#include "engine/types/member_path.h"

#include <fmt/core.h>

#include <charconv>

namespace engine {
namespace {

using Reason = MemberPathError::Reason;

// "2.offset.y" gives "2" and "offset.y"; without a dot the second part is empty, which the callers
// take as the end of the path.
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
    const auto dot = path.find('.');
    return {path.substr(0, dot), dot == path.npos ? std::string_view() : path.substr(dot + 1)};
}

void SetInside(Place place, std::string_view name, std::string_view path, const Value& value) {
    const ValueType& type = *place.type;
    if (path.empty()) {
        if (!type.set) throw MemberPathError(Reason::ReadOnly, name, "a record");
        return type.set(place.address, value);
    }
    if (type.open) return SetMemberAtPath(type.open(place.address), path, value);
    // The length test matters because find also matches longer runs: in "xyz" it would find "xy"
    // at 0.
    if (const auto channel = type.channels.find(path); path.size() == 1 && channel != path.npos) {
        static_cast<float*>(place.address)[channel] = value.As<float>();
        return;
    }
    const auto [first, rest] = SplitFirst(path);
    int index = 0;
    const auto parsed = std::from_chars(first.begin(), first.end(), index);
    // The whole segment must parse as a number: "2a" yields 2 but stops before the end, so it is
    // refused.
    if (!type.element || parsed.ec != std::errc() || parsed.ptr != first.end()) {
        throw MemberPathError(Reason::NoSuchMember, first, name);
    }
    SetInside(type.element(place.address, index), first, rest, value);
}

}  // namespace

MemberPathError::MemberPathError(Reason reason, std::string_view member, std::string_view target)
    : std::runtime_error(fmt::format("'{}' of {} {}", member, target,
                                     reason == Reason::ReadOnly ? "cannot be written" : "does not exist")),
      reason(reason),
      member(member),
      target(target) {}

void SetMemberAtPath(Instance target, std::string_view path, const Value& value) {
    const auto [name, rest] = SplitFirst(path);
    const BoundMember bound = FindMember(target, name);
    if (!bound || bound.member->kind == Member::Kind::Method) {
        throw MemberPathError(Reason::NoSuchMember, name, target.type->name);
    }
    if (bound.member->kind == Member::Kind::Field) return SetInside(bound.Locate(), name, rest, value);

    Value changed = rest.empty() ? value : bound.Get();
    // A reference is followed to its object and the write happens there, so this property needs no
    // setter.
    if (const auto* object = changed.GetIf<Ref<Object>>(); object && !rest.empty()) {
        return SetMemberAtPath(Instance::Of(**object), rest, value);
    }
    if (!bound.CanInvoke()) throw MemberPathError(Reason::ReadOnly, name, target.type->name);
    if (!rest.empty()) {
        const ValueType* type = bound.member->type;
        if (!type || !type->inside) throw MemberPathError(Reason::NoSuchMember, SplitFirst(rest).first, name);
        SetInside({type->inside(changed), type}, name, rest, value);
    }
    bound.Invoke(changed);
}

}  // namespace engine
