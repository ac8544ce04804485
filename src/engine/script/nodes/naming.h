#pragma once

#include "engine/types/describe.h"

namespace engine {

/// Gives a general node its short name in content, its title and its category.
template <class T>
void Name(Type<T>& type, std::string_view alias, std::string_view title, std::string_view category) {
    type.Alias(alias);
    type.Title(title);
    type.Category(category);
}

}  // namespace engine
