/*
 * Advances the texture offset of one renderer by speed times frame time, and switches itself off
 * at the start when no renderer is assigned.
 */
#include "game/running/world/move_texture.h"

#include "engine/graphics/surfaces/material.h"

namespace game {

void MoveTexture::Describe(Type<MoveTexture>& type) {
    type.Field("targetRenderer", &MoveTexture::targetRenderer);
    type.Field("yOffsetSpeed", &MoveTexture::yOffsetSpeed);
    type.Field("xOffsetSpeed", &MoveTexture::xOffsetSpeed);
}

void MoveTexture::OnStart() {
    if (targetRenderer) return;
    Log::Error("Target renderer is not assigned!");
    SetEnabled(false);
}

void MoveTexture::OnUpdate() {
    Material& material = targetRenderer->OwnMaterial();
    // Only the fraction is kept, so 0.95 + 0.1 becomes 0.05 and the offset never grows large.
    material.SetTextureOffset(
        glm::fract(material.TextureOffset() + Vec2(xOffsetSpeed, yOffsetSpeed) * Time::Delta()));
}

}  // namespace game
