// The values that a script can print, expect or wait for.
#pragma once

#include <functional>
#include <string>

#include "drive/script.h"

namespace drive {

/// Reads a value from the running game. Throws a `Failure` while there is nothing to read it from.
using Probe = std::function<std::string()>;

/// Takes the words that name a value from the line.
Probe ParseValue(Line& line);

}  // namespace drive
