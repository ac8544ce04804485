/*
 * Puts an outline and a halo on a mesh draw's surface while the highlight is on and the object is
 * targeted. Widths are scaled by how wide the view is at the object's depth, so they keep their
 * share of the screen.
 */
#include "engine/graphics/surfaces/highlight.h"

namespace engine {
namespace {

// What a width of 1 is, as a part of the view's width.
constexpr float OutlineUnit = 0.0065f;
constexpr float GlowUnit = 0.014f;
constexpr float InnerGlowStrength = 0.25f;

}  // namespace

void Highlight::Describe(Type<Highlight>& type) {
    type.Field("highlighted", &Highlight::highlighted);
    type.Field("targetName", &Highlight::targetName);
    type.Field("outlineColor", &Highlight::outlineColor);
    type.Field("outlineWidth", &Highlight::outlineWidth);
    type.Field("glowColor", &Highlight::glowColor);
    type.Field("glowWidth", &Highlight::glowWidth);
    type.Field("innerGlow", &Highlight::innerGlow);
    type.Field("innerGlowWidth", &Highlight::innerGlowWidth);
    type.Method("SetHighlighted", &Highlight::SetHighlighted);
}

void Highlight::Apply(const SceneObject& object, const View& view, MeshDraw& draw) const {
    if (!highlighted || !IsActiveAndEnabled() || !Targets(object)) return;
    // With a projection[0][0] of 2 and a clip w of 10, the view is 2 * 10 / 2 = 10 wide there.
    const float viewWidth =
        2 * (view.projection * (view.worldToCamera * draw.world[3])).w / view.projection[0][0];
    Surface& surface = draw.surface;
    surface.outline = outlineColor;
    surface.outlineWidth = outlineWidth * OutlineUnit * viewWidth;
    surface.halo = glowColor;
    surface.haloWidth = glowWidth * GlowUnit * viewWidth;
    if (innerGlow) surface.glow = glowColor.WithAlpha(innerGlowWidth * InnerGlowStrength);
}

bool Highlight::Targets(const SceneObject& object) const {
    if (targetName.empty() || object.Name() == targetName) return true;
    // The climb through the parents ends at the highlight's own object, so the object asked about
    // must be at or below it.
    return &object != &GetObject() && Targets(*object.Parent());
}

}  // namespace engine
