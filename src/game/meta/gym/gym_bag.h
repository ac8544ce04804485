#pragma once

#include "engine/canvas/widgets.h"
#include "engine/graphics/surfaces/mesh_renderer.h"
#include "engine/physics/physics.h"
#include "game/core/events/event_listeners.h"

namespace engine {
class Animator;
}

namespace game {

class GymGameplayWindow;
class MoneyPoofPool;

/// How the bag looks at each of its levels.
class BagDataSO final : public DataAsset {
public:
    static void Describe(Type<BagDataSO>& type);

    /// From 1. A level beyond the list gets the last material.
    Ref<Material> GetMaterialOfLevel(int level) const;

    std::vector<Ref<Material>> Materials;
};

/// The bag beside the treadmill. Each payout, and the time away, fills it up to the capacity of its
/// upgrade, and a tap empties it into the wallet. What it holds lives in the stored settings.
class GymBag final : public Component, public PressListener {
public:
    static void Describe(Type<GymBag>& type);

    static int Gems();
    /// What the bag would hold after that many more payouts, were it bottomless.
    static std::int64_t GemsAfter(int payouts);
    static float Capacity();
    static bool IsMax() { return Capacity() <= static_cast<float>(Gems()); }
    static float FillPercentage() { return static_cast<float>(Gems()) / Capacity(); }

    /// One payout, with a gem that flies in.
    void AddGem();
    /// Many payouts at once, without any show.
    void AddGemsForced(int payouts);
    /// Adds what was earned while the player was away.
    Task OnPlayerSpawn();
    void OnPress() override;

    DesignerEvent<> onGemGenerated;
    DesignerEvent<> onGemAdded;
    DesignerEvent<> onClick;
    DesignerEvent<> onBagLevelIncreased;
    DesignerEvent<int> onCollectGems;
    DesignerEvent<float> onFillPercentageChanges;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// False when the bag is full.
    bool TryTake(int payouts);
    Task FlyGem();
    Task Swallow();
    void OnLevelIncreased();
    Task Reappear();
    void OnGemsAmountLevelIncreased();
    void ShowMaterial();
    void RefreshFill();
    void RefreshCount();

    Ref<BagDataSO> bagData;
    Ref<MeshRenderer> bagRenderer;
    Ref<Animator> bagAnimator;
    Ref<MoneyPoofPool> poofEffect;
    std::vector<Ref<SceneObject>> gemObjects;
    Ref<SceneObject> gemsTemplate;
    Ref<Transform> gemsParent;
    Ref<Transform> startPosition;
    Ref<Transform> bagPosition;
    Ref<Transform> walletTransform;
    Ref<RichText> currentCountText;
    Ref<RichText> currentGemEarningText;

    /// Shows the way to the next payout, and rests while the bag is full.
    Ref<FloatEventListener> sliderEventListener;
    Ref<GymGameplayWindow> _gymWindow;
    Vec3 _defaultScale{1};
};

}  // namespace game
