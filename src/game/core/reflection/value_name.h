#pragma once

#include "game/game.h"

namespace game {

/// An enumeration value's name, or its number when it has none.
template <class Enum>
std::string ValueName(Enum value) {
    return EnumName(value).empty() ? std::to_string(static_cast<int>(value)) : std::string(EnumName(value));
}

}  // namespace game
