// The everyday part of the engine: what nearly every component needs.
#pragma once

#include "engine/content/resources.h"
#include "engine/events/designer_event.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/precompiled.h"
#include "engine/runtime/log.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/storage/stored_settings.h"
#include "engine/tasks/waits.h"
