#pragma once

#include "game/core/variables/variables.h"
#include "game/running/joggers/competitors_mgr.h"

namespace game {

/// Something that is done to the joggers at intervals.
class JoggerListTimerCheckBase : public Component {
public:
    static void Describe(Type<JoggerListTimerCheckBase>& type);

    bool TimerActive() const { return RefreshTimer > 0; }

    /// Seconds until the next time.
    float RefreshTimer = 0;

protected:
    void OnStart() override { RefreshTimer = refreshCheckRate.Value(); }
    void OnUpdate() override { TryRunTimer(); }

    virtual void TryRunTimer();
    virtual void OnTimerComplete() { RefreshTimer = refreshCheckRate.Value(); }

    Ref<CompetitorsMgr> manager;

private:
    FloatReference refreshCheckRate = 2;
};

/// Hands back the joggers that are too far behind the player, or too far ahead.
class JoggerDistanceChecker final : public JoggerListTimerCheckBase {
public:
    enum class CheckMode { Behind, Front };

    static void Describe(Type<JoggerDistanceChecker>& type);

private:
    void OnStart() override;
    void TryRunTimer() override;
    void OnTimerComplete() override;

    CheckMode checkMode = CheckMode::Behind;
    FloatReference distanceThreshold = 28.5f;
    std::string onActorRecycledEventID = "OnActorAddedToCompetitorRecyclingBinFront";

    Ref<SceneObject> _player;
};

}  // namespace game
