#pragma once

#include "engine/scene/object_pool.h"
#include "game/core/variables/variables.h"
#include "game/ui/windows/window_base.h"

namespace game {

class BaseCurrency;

namespace tags {
inline constexpr std::string_view Wallet = "UI_WALLET";
}

/// Pays a reward for all to see: coins pop out around a point and fly to the wallet, and each adds its
/// share as it lands. Several bursts can be under way at once. One that is cut short, by a change of
/// scene or by quitting, pays what it still owes.
class MoneyPoofPool final : public Component {
public:
    static void Describe(Type<MoneyPoofPool>& type);

    void SetReward(int reward) { _reward = reward; }
    bool RewardNonZero() const { return _reward > 0; }

    /// Pays `_reward` with about `count` coins. The callback, which may be empty, runs when the last has
    /// landed.
    void MoneySplode(int count, Handler<> callback);
    void MoneySplode(Handler<> callback) { MoneySplode(debugCount.Value(), std::move(callback)); }
    /// Finds the wallet on the screen and the currency, where they are not known yet.
    void RepopulateWalletUI();

    ObjectPool<Ref<Image>>& Pool();

    std::string currencyType = "Cash";
    /// Raised when a burst starts.
    DesignerEvent<> onRewarded;
    /// Raised as each coin lands.
    DesignerEvent<> onCoinLanded;
    int _reward = 0;

private:
    void OnCreate() override;
    void OnEnable() override { RepopulateWalletUI(); }

    Task Burst(int count, Handler<> callback);
    Ref<Image> PopOut();

    Ref<Image> moneyImageBase;
    Ref<RectTransform> targetTransform;
    bool useCollectionChecks = false;
    IntReference defaultCapacity = 30;
    IntReference maxPoolSize = 50;
    bool useUpdate = false;  ///< The coins move in real time.
    FloatReference radius = 100;
    IntReference debugCount = 50;
    FloatReference scaleTime = 0.3f;
    FloatReference travelTime = 0.3f;
    EaseReference scaleEaseType = Ease::InOutSine;
    EaseReference travelEAseType = Ease::InOutSine;
    FloatReference totalTimeForSecondStep = 1.5f;
    /// Where the coins fly; without one from content, the object tagged as the wallet.
    Ref<Transform> uiWalletTransformCache;

    Ref<BaseCurrency> _currencyCache;
    std::optional<ObjectPool<Ref<Image>>> _pool;
};

/// The layer on which the board's coin bursts are drawn.
class MoneyPoofWindow final : public WindowBase {};

}  // namespace game
