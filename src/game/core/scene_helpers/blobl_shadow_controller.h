#pragma once

#include "game/game.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Keeps a blob shadow on the ground below its object, wider and fainter the higher that is.
class BloblShadowController final : public Component {
public:
    static void Describe(Type<BloblShadowController>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Transform> shadowObject;
    float minScale = 1;
    float maxScale = 1.5f;
    Color MaxHeightColor = Color::Clear();
    LayerMask layerMask;

    Ref<MeshRenderer> meshRenderer;
    float refernceScale = 1;
    Color originalColor;
};

}  // namespace game
