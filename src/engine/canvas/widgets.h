// The everyday part of the canvas: what nearly every window needs.
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/rich_text.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/canvas/screen.h"
