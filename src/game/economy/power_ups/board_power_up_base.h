#pragma once

#include "game/core/singletons/template_loader.h"

namespace game {

class BoardCell;
class PowerUpInstanceController;

/// Where a power-up may be offered. As a filter, `Both` accepts every power-up.
enum class PowerUpScene { CoreGameplay, Gym, Both };

/// One kind of power-up: how it is offered, and what taking it does. It lives in `PowerUpsData` and
/// serves every offer of its kind.
class BoardPowerUpBase : public Object {
public:
    static void Describe(Type<BoardPowerUpBase>& type);

    /// The player has taken it; `cell` is where it lands, if there is a board. Ends the onboarding.
    virtual void Activate(Ref<BoardCell> cell);
    virtual void Deactivate() {}
    /// Each frame, while it is on offer or running.
    virtual void Update() {}
    /// It is about to be offered, in whichever way.
    virtual void PrepareOffer();

    void InstantiateClickablePowerUp(Ref<Transform> spawnPoint);
    /// Hides the clickable offer.
    void DeactivateInstance();
    void UpdateRemainingTimePercent(float percent);

    bool CanSpawnInGym() const { return UsageScene == PowerUpScene::Gym; }
    bool CanSpawnInScene(PowerUpScene filter) const {
        return filter == PowerUpScene::Both || filter == UsageScene;
    }
    /// Empty without a clickable offer.
    Ref<Transform> PowerUpInstanceTransform() const;
    /// Of its offers and its gifts.
    const std::string& PoolName() const { return Template.TemplateObject()->Name(); }

    TemplateLoader Template;
    /// The bus event that brings an offer of it; empty or "None" for none.
    std::string SpawnEventName;
    PowerUpScene UsageScene = PowerUpScene::CoreGameplay;

    bool IsFinished = false;
    bool Active = false;  ///< Taken and running.

protected:
    virtual void ConfigurePowerUpInstance();
    /// For a kind that puts something of its own into the offer.
    virtual void InstantiateItem() {}
    virtual void DisableItem() {}

    Ref<PowerUpInstanceController> _powerUpInstance;
};

}  // namespace game
