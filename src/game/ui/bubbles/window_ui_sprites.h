#pragma once

#include <deque>

#include "game/ui/windows/window_base.h"

namespace game {

class ImageAtWorldPosition;

/// Images over objects of the world that pulse until the caller deactivates them, from a pool that grows
/// when every image is in use.
class WindowUISprites final : public WindowBase {
public:
    static void Describe(Type<WindowUISprites>& type);

    /// Also fills the pool.
    void Initialize() override;
    /// Adds `minSprites` idle images.
    void PopulatePool();

    /// The image's object; deactivate it to take the image away.
    Ref<SceneObject> AddImageAtWorldPosition(const Sprite& sprite, Color color, Ref<Transform> target) {
        return AddImageAtWorldPosition(sprite, color, target, true);
    }
    /// Without `canTween`, it stays still.
    Ref<SceneObject> AddImageAtWorldPosition(const Sprite& sprite, Color color, Ref<Transform> target,
                                             bool canTween);

    std::size_t IdleImages() const { return _spritesQueue.size(); }

private:
    Ref<ImageAtWorldPosition> NewImage();

    int minSprites = 2;
    Ref<ImageAtWorldPosition> imageSprite;
    float tweenDuration = 0.83f;

    std::deque<Ref<ImageAtWorldPosition>> _spritesQueue;
};

}  // namespace game
