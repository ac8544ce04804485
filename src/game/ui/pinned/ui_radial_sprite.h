#pragma once

#include "engine/canvas/graphics/effects.h"
#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace game {

/// One icon around a pinned bar. Ticked, it fades and shows its check mark.
class UI_RadialSprite final : public Component {
public:
    static void Describe(Type<UI_RadialSprite>& type);

    void EnableCheckMark();
    void SetSprite(const Sprite& sprite) { image->SetSprite(sprite); }
    void SetImageAlpha(float alpha);
    void TryEnableOutline(bool enabled);

private:
    void OnCreate() override { _outline = GetComponent<ImageOutline>(); }
    void OnEnable() override;

    Ref<Image> image;
    Ref<SceneObject> checkMark;
    float chekMarkEnabledAlpha = 0.5f;

    Ref<ImageOutline> _outline;
};

}  // namespace game
