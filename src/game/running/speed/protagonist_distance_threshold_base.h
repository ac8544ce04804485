#pragma once

#include "game/core/variables/variables.h"
#include "game/running/run_events.h"

namespace game {

class Character;

/// Signals each time the main runner has covered a stretch. What it overshoots by is dropped.
class ProtagonistDistanceThresholdBase : public Component {
public:
    static void Describe(Type<ProtagonistDistanceThresholdBase>& type);

    float DistanceThreshold() const { return distanceThreshold.Value(); }
    /// Of the present stretch, 0..1.
    float Percentage() const { return DistanceDelta / DistanceThreshold(); }

    /// Metres since the last signal.
    float DistanceDelta = 0;
    DesignerEvent<float> onDistanceMet;
    DesignerEvent<float> onDistanceProgress;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    virtual float GetProtagonistSpeedMagnitude();
    virtual void OnDistancePassed();
    virtual void SendDistanceSurpassed();

    Ref<Character> _protagonist;

private:
    void OnPlayerChanged(Ref<SceneObject> player);

    FloatReference distanceThreshold = 10;
    std::string onDistanceSurpassedEventId{events::PlayerSurpassedADistanceThreshold};
    std::string onDistancePercentUpdatesEventId = "OnDistancePercentUpdatedEventId";
};

}  // namespace game
