#pragma once

#include <span>

namespace app {

/// The player's program: reads the command line, then plays the game in a window until it is told to
/// quit. Whatever keeps it from starting is one line on standard error. Returns the exit status.
int RunPlayer(std::span<const char* const> arguments);

}  // namespace app
