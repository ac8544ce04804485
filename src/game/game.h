// What every file of the game starts from: the everyday part of the engine, usable without its prefix.
#pragma once

#include "engine/math/math.h"
#include "engine/precompiled.h"

namespace game {
using namespace engine;
}
