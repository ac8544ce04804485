#pragma once

#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace engine {
class Camera;
}

namespace game {

class UI_BubleImageController;

/// One bubble over an object of the world. It pops in, stays for its life time, pops out and is then
/// deactivated; `onCompleted` runs as the pop-out starts. Taken again meanwhile, it pops in afresh and
/// stays.
class UI_BubbleElementController final : public Component {
public:
    struct BubbleImageData {
        static void Describe(Type<BubbleImageData>& type);

        Sprite targetImageSprite;
        bool displayCross = false;
        float lifeTime = 0;  ///< Seconds of game time, besides the pop-in.
        Vec2 v2_offset{0};   ///< Metres along the camera's right and up.
        Color bubbleImageColor;
        Ref<Transform> TargetPosition;
    };

    static void Describe(Type<UI_BubbleElementController>& type);

    void SetData(BubbleImageData data);
    /// Pops in, or pops out and then deactivates the object.
    void SetVisibilityState(bool visible);
    void DeactivateSelf();

    const BubbleImageData& Data() const { return _data; }
    /// Without one from content, the image controller on its own object.
    void AfterLoad();

    /// Set by whoever handed out the bubble; it runs once.
    Handler<> onCompleted;

private:
    void OnUpdate() override;
    void OnLateUpdate() override { Place(); }

    void Place();
    Task DelayedDisableObject();

    Ref<UI_BubleImageController> imageController;
    float tweenTime = 0.845f;

    BubbleImageData _data;
    Ref<RectTransform> _rectTransform;
    Ref<RectTransform> _rootRectTransform;
    Ref<Camera> _cachedCamera;
    float _deltaTime = 0;
    TaskHandle _disabling;
};

}  // namespace game
