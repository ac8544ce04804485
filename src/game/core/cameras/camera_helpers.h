#pragma once

#include "engine/canvas/atlas/sprite.h"
#include "game/game.h"

namespace engine {
class Camera;
class SpriteRenderer;
class VirtualCamera;
}  // namespace engine

namespace game {

/// Makes a sprite of what a camera sees. For trying it out, the space key puts one into a sprite renderer.
class CameraCapture final : public Component {
public:
    static void Describe(Type<CameraCapture>& type);

    Sprite CaptureImageAndCreateSprite() const;
    void TestCapture();

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Camera> gameCamera;  ///< Without one, the main camera.
    int renderTextureWidth = 128;
    int renderTextureHeight = 128;
    Ref<SpriteRenderer> spriteRendererTest;
};

/// Has a shot follow and look at the object that a bus event carries.
class SetCameraTargetsEventListener final : public Component {
public:
    static void Describe(Type<SetCameraTargetsEventListener>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void SetTargets(Ref<SceneObject> target);

    std::string eventName;
    Ref<VirtualCamera> virtualCamera;
};

}  // namespace game
