#pragma once

#include "game/ui/coins/money_poof_pool.h"

namespace game {

/// The interface over the stage map.
class WindowSagaMap final : public WindowBase {
public:
    static void Describe(Type<WindowSagaMap>& type);

    void Open() override;
    /// Whether its controls answer. This hides the component's own switch.
    void SetEnabled(bool enabled) const { canvasGroup->SetInteractable(enabled); }
    /// The amount is set on the coin burst itself.
    void SetCupsReward(int /*cups*/) const {}
    /// `onCupsRewarded` follows when they have landed, or at once when there are none.
    void RewardCups();

    DesignerEvent<> onWindowOpen;
    DesignerEvent<> onWindowClosed;
    DesignerEvent<> onCupsRewarded;

private:
    void Closed() override { onWindowClosed.Invoke(); }

    float fadeDuration = 0.355f;
    Ref<MoneyPoofPool> moneyPoofPool;
};

}  // namespace game
