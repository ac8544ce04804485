#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

/// An outline and a glow around the models at and below its object, while it is highlighted. The widths
/// hold at any distance; 1 is a bold line.
class Highlight final : public Component {
public:
    static void Describe(Type<Highlight>& type);

    bool Highlighted() const { return highlighted; }
    void SetHighlighted(bool on) { highlighted = on; }
    /// Limits it to the objects of that name and what is below them; an empty name lifts the limit.
    void SetTargetName(std::string name) { targetName = std::move(name); }

    /// Adds the effect to what is drawn for `object`.
    void Apply(const SceneObject& object, const View& view, MeshDraw& draw) const;

    Color outlineColor;
    float outlineWidth = 1;
    Color glowColor;
    float glowWidth = 1;
    /// The model itself shines in the glow's colour, as much as `innerGlowWidth` says.
    bool innerGlow = false;
    float innerGlowWidth = 1;

private:
    bool Targets(const SceneObject& object) const;

    bool highlighted = false;
    std::string targetName;
};

}  // namespace engine
