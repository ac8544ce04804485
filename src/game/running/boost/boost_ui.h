#pragma once

#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace game {

class UpgradeData;

/// The boost's ring, and the button that pulses while a full ring waits to be fired.
class BoostUI final : public Component {
public:
    static void Describe(Type<BoostUI>& type);

    /// Both are raised when the ring shows full,
    DesignerEvent<> tutorial;
    DesignerEvent<> boostOn;
    /// and this each time that it shows less.
    DesignerEvent<> boostOff;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ShowDuration() const;
    void ShowFill(float fill) const;
    void Fire() const;

    Ref<RichText> durationText;
    Ref<Image> boostBar;
    Ref<Button> boostButton;
    std::string boostUpgrade;
    bool useBoostUpgrade = false;  ///< The duration follows the upgrade's level-ups.

    Ref<UpgradeData> _boostDurationUpgrade;
};

}  // namespace game
