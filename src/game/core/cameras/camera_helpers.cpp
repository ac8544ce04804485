/*
 * Implements two separate camera components. One renders its camera into a sprite and, on a key
 * press, shows it in a sprite renderer. The other subscribes to a named bus event and points a
 * virtual camera at the object the event brings.
 */
#include "game/core/cameras/camera_helpers.h"

#include "engine/canvas/graphics/image.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/cameras/virtual_camera.h"
#include "engine/input/input.h"
#include "game/core/events/event_manager.h"

namespace game {

void CameraCapture::Describe(Type<CameraCapture>& type) {
    type.Field("gameCamera", &CameraCapture::gameCamera);
    type.Field("renderTextureWidth", &CameraCapture::renderTextureWidth);
    type.Field("renderTextureHeight", &CameraCapture::renderTextureHeight);
    type.Field("spriteRendererTest", &CameraCapture::spriteRendererTest);
    type.Method("TestCapture", &CameraCapture::TestCapture);
}

// Looks up the main camera only once, so a later change of main camera is not picked up.
void CameraCapture::OnStart() {
    if (!gameCamera) gameCamera = Camera::Main();
}

void CameraCapture::OnUpdate() {
    if (Input::WentDown(Key::Space)) TestCapture();
}

Sprite CameraCapture::CaptureImageAndCreateSprite() const {
    return Sprite::FromPixels(gameCamera->Capture(renderTextureWidth, renderTextureHeight));
}

// Without a sprite renderer no capture is made at all, so the space key does nothing.
void CameraCapture::TestCapture() {
    if (spriteRendererTest) spriteRendererTest->SetSprite(CaptureImageAndCreateSprite());
}

void SetCameraTargetsEventListener::Describe(Type<SetCameraTargetsEventListener>& type) {
    type.Field("eventName", &SetCameraTargetsEventListener::eventName).Required();
    type.Field("virtualCamera", &SetCameraTargetsEventListener::virtualCamera).Required();
}

// The subscription lasts from creation to destruction, not from enable to disable, so a disabled
// component still retargets its camera.
void SetCameraTargetsEventListener::OnCreate() {
    EventManager::Instance()->RegisterForEvent<Ref<SceneObject>>(
        eventName, {this, &SetCameraTargetsEventListener::SetTargets});
}

// Names the same event, payload type and handler as `OnCreate`, so `eventName` must not change in
// between.
void SetCameraTargetsEventListener::OnDestroy() {
    EventManager::UnRegisterForEvent<Ref<SceneObject>>(eventName,
                                                       {this, &SetCameraTargetsEventListener::SetTargets});
}

void SetCameraTargetsEventListener::SetTargets(Ref<SceneObject> target) {
    virtualCamera->SetFollow(target->GetTransform());
    virtualCamera->SetLookAt(target->GetTransform());
}

}  // namespace game
