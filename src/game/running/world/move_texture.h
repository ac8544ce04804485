/*
 * Declares a component that shifts a renderer's texture offset each frame, at a separate speed for
 * each axis.
 */
#pragma once

#include "engine/graphics/surfaces/mesh_renderer.h"
#include "game/game.h"

namespace game {

/// Scrolls a model's texture.
class MoveTexture final : public Component {
public:
    static void Describe(Type<MoveTexture>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<MeshRenderer> targetRenderer;
    // In texture repeats a second; negative values scroll backwards.
    float yOffsetSpeed = 0;
    float xOffsetSpeed = 0;
};

}  // namespace game
