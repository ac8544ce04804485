#pragma once

#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace game {

/// Locks the skating tab until the runner wears a high enough leg, and points at it once when it opens.
class SkateLockedController final : public Component {
public:
    static void Describe(Type<SkateLockedController>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ShowUnlockLevel();
    void ApplyLock();

    Ref<Toggle> toggle;
    Ref<SceneObject> tutorialArrow;
    Ref<SceneObject> locked;
    Ref<RichText> lockedText;
    Ref<Image> iconImage;
    float lockedAlpha = 0.25f;

    int unlockLevel = 0;
};

}  // namespace game
