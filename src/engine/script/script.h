// All that a script node, or a component with script fields, is written with.
#pragma once

#include "engine/script/action_list.h"
#include "engine/script/signal.h"
#include "engine/script/source.h"
#include "engine/script/trigger.h"
