#pragma once

#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace game {

/// Locks a tab of the bottom bar until the runner wears a high enough leg, and points at it once when
/// it opens.
class LockedTab : public Component {
public:
    static void Describe(Type<LockedTab>& type);

protected:
    virtual int UnlockLevel() const = 0;
    /// Open whatever the runner wears, as a sport that the game has already opened to the player.
    virtual bool OpenedAnyway() const { return false; }
    /// The stored setting that is 0 once the arrow has been shown.
    virtual std::string_view ArrowKey() const = 0;
    /// Each time that the tab is found to be open.
    virtual void OnOpen() {}
    /// The arrow points at the open tab until the player takes it, in every scene; else it shows once.
    virtual bool ArrowUntilTaken() const { return false; }

private:
    void OnCreate() final;
    void OnDestroy() final;

    void ShowUnlockLevel();
    void ApplyLock();
    void OnToggled(bool on);

    Ref<Toggle> toggle;
    Ref<SceneObject> tutorialArrow;
    Ref<SceneObject> locked;
    Ref<RichText> lockedText;
    Ref<Image> iconImage;
    float lockedAlpha = 0.25f;

    int unlockLevel = 0;
};

}  // namespace game
