/*
 * Converts held values to numbers and object ids for the templates in the header, throwing
 * invalid_argument on a mismatch.
 */
#include "engine/types/value.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

// Tests the pointers, not the values, so 0 and false count as numbers. The types must match those
// in ToNumber, or Fits and As would disagree.
bool Value::IsNumber() const {
    return GetIf<float>() || GetIf<int>() || GetIf<double>() || GetIf<bool>();
}

double Value::ToNumber() const {
    if (const auto* number = GetIf<float>()) return *number;
    if (const auto* number = GetIf<int>()) return *number;
    if (const auto* number = GetIf<double>()) return *number;
    if (const auto* flag = GetIf<bool>()) return *flag ? 1 : 0;
    ThrowMismatch("number");
}

ObjectId Value::ToObject(ObjectTest test, std::string_view wanted) const {
    const auto* ref = GetIf<Ref<Object>>();
    if (!ref) ThrowMismatch(wanted);
    // An empty reference suits every wanted class and stays empty.
    if (!*ref) return {};
    const Object* found = FindRelated(**ref, test);
    if (!found) ThrowMismatch(wanted);
    return found->Id();
}

void Value::ThrowMismatch(std::string_view wanted) const {
    throw std::invalid_argument(
        fmt::format("expected a {}, but was given {}", wanted, IsEmpty() ? "nothing" : "something else"));
}

}  // namespace engine
