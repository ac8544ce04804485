// The values that a script can print, expect or wait for.
#pragma once

#include <functional>
#include <string>

#include "drive/race_watch.h"
#include "drive/script.h"

namespace drive {

/// Reads a value from the running game. Throws a `Failure` while there is nothing to read it from.
using Probe = std::function<std::string()>;

/// Takes the words that name a value from the line. The values of a race come from what `race` saw.
Probe ParseValue(Line& line, const RaceWatch& race);

}  // namespace drive
