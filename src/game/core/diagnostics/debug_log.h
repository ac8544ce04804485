#pragma once

#include "game/game.h"

namespace game {

/// Running commentary for developers. It is silent in the shipped game; what must be seen goes to `Log`.
class DebugLog {
public:
    /// A colour may come before the arguments.
    static void Info(std::string_view /*message*/, const auto&... /*args*/) {}
    static void Warning(std::string_view /*message*/, const auto&... /*args*/) {}
    static void Error(std::string_view /*message*/, const auto&... /*args*/) {}
};

}  // namespace game
