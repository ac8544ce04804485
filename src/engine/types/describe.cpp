/*
 * Keeps the lookup from names and aliases to type descriptions.
 */
#include "engine/types/describe.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

void TypeRegistry::Add(const TypeInfo& type) {
    for (const std::string_view name : {type.name, type.alias}) {
        if (name.empty()) continue;
        // `emplace` leaves an existing entry alone and returns it, so adding the same type twice
        // is harmless, while another type under that name throws.
        if (_types.emplace(name, &type).first->second != &type) {
            throw std::logic_error(fmt::format("two types are registered as {}", name));
        }
    }
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = _types.find(name);
    return found == _types.end() ? nullptr : found->second;
}

}  // namespace engine
