/*
 * Lends out images from a queue of idle ones, making another when it is empty, and returns the
 * image's object to the caller. Deactivating that object is what ends the loan:
 * ImageAtWorldPosition then runs the handler given to Setup, which puts the image back in the
 * queue. An image that pulses gets a handler that also undoes the pulse.
 */
#include "game/ui/bubbles/window_ui_sprites.h"

#include "engine/tween/tweens.h"
#include "game/ui/bubbles/image_at_world_position.h"

namespace game {

namespace {

constexpr float PulseScale = 1.5f;

}  // namespace

void WindowUISprites::Describe(Type<WindowUISprites>& type) {
    type.Base<WindowBase>();
    type.Field("minSprites", &WindowUISprites::minSprites);
    type.Field("imageSprite", &WindowUISprites::imageSprite).Required();
    type.Field("tweenDuration", &WindowUISprites::tweenDuration);
    type.Method("PopulatePool", &WindowUISprites::PopulatePool);
}

void WindowUISprites::Initialize() {
    WindowBase::Initialize();
    PopulatePool();
}

void WindowUISprites::PopulatePool() {
    for (int i = 0; i < minSprites; ++i) _spritesQueue.push_back(NewImage());
}

Ref<ImageAtWorldPosition> WindowUISprites::NewImage() {
    const Ref<ImageAtWorldPosition> image = Instantiate(imageSprite, GetTransform());
    image->GetObject().SetActive(false);
    return image;
}

Ref<SceneObject> WindowUISprites::AddImageAtWorldPosition(const Sprite& sprite, Color color,
                                                          Ref<Transform> target, bool canTween) {
    Ref<ImageAtWorldPosition> image;
    if (_spritesQueue.empty()) {
        image = NewImage();
    } else {
        image = _spritesQueue.front();
        _spritesQueue.pop_front();
    }
    image->GetObject().SetActive(true);

    Handler<> onDisabled{this, [this, image] { _spritesQueue.push_back(image); }};
    if (canTween) {
        Transform& transform = image->GetTransform();
        // The scale swings from its present value to 1.5 in `tweenDuration` and back in the same
        // time, with no end of its own, so the handler below has to stop it.
        const Tween pulse = tween::Scale(transform, Vec3(PulseScale), tweenDuration)
                                .SetEase(Ease::InOutQuad)
                                .SetLoops(Tween::Forever, LoopType::Yoyo);
        onDisabled = {this, [this, image, pulse] {
                          // The pulse is stopped before the scale is reset, or its next step would
                          // overwrite the reset. Without the reset, a later use would stay at, or
                          // pulse from, whatever size this one stopped at.
                          pulse.Kill();
                          if (image) image->GetTransform().SetLocalScale(Vec3(1));
                          _spritesQueue.push_back(image);
                      }};
    }
    image->Setup(sprite, color, target, std::move(onDisabled));
    return &image->GetObject();
}

}  // namespace game
