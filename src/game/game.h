// What every file of the game starts from: the everyday part of the engine, usable without its prefix.
#pragma once

#include "engine/engine.h"

namespace game {
using namespace engine;
}
