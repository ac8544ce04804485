/*
 * Enters the canvas components in the type registry, from layout and graphics to controls.
 * `Control` and `Clickable` are not entered themselves; `Button` and `Toggle` take in their fields
 * by naming `Clickable` as base when they are described.
 */
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/graphics/canvas_particles.h"
#include "engine/canvas/graphics/effects.h"
#include "engine/canvas/graphics/world_label.h"
#include "engine/canvas/scrolling/recycling_list.h"
#include "engine/canvas/widgets.h"

namespace engine {

void RegisterCanvasTypes(TypeRegistry& types) {
    types.Add<Canvas, CanvasGroup, Mask, SafeArea, RectTransform>();
    types.Add<LayoutElement, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();
    types.Add<Graphic, Image, SpriteRenderer, RichText, Shine, ImageOutline, CanvasParticles>();
    types.Add<WorldLabel>();
    types.Add<Button, Toggle, ToggleGroup, Slider, ScrollView, RecyclingList>();
}

}  // namespace engine
