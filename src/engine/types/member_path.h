#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/types/type_info.h"

namespace engine {

/// Why a member path could not be written.
class MemberPathError : public std::runtime_error {
public:
    enum class Reason { NoSuchMember, ReadOnly };

    MemberPathError(Reason reason, std::string_view member, std::string_view target);

    Reason reason;
    std::string member;
    std::string target;
};

/// Writes `value` at the end of a dotted path of fields, properties, list indices and the channels
/// of vectors and colours, such as "wheels.2.offset.y".
void SetMemberAtPath(Instance target, std::string_view path, const Value& value);

}  // namespace engine
