#pragma once

#include "engine/tween/tween.h"
#include "game/core/variables/variables.h"

namespace engine {
class Animator;
}

namespace game {

class ChestAnimationEventListener;

/// What the two kinds of chest share. A chest holds a stretch of the current sport's legs. After its intro,
/// taps build up a strength that fades again, and while that is high enough the chest plays spits, whose
/// animation events throw the legs out. All of it runs on game time.
class ChestReward : public Component {
public:
    static void Describe(Type<ChestReward>& type);

    /// Fills it with `legsMissing` legs, from that index of the catalogue on. False when that is none.
    virtual bool InitializeWithData(int legsMissing, int previousMaxLevel);
    /// Plays the intro.
    void StartDisplayData();

    int ThingsThrownOutCountCurrent() const { return _thingsThrownOutCountCurrent; }
    /// Also refreshes the counter.
    void SetThingsThrownOutCountCurrent(int count);
    int GetPendingCount() const { return _thingsToThrowTotalCache - _thingsThrownOutCountCurrent; }
    /// Every leg is out. Never for a chest that was not filled.
    bool HasCompletedLinearApproachForNextLevel() const { return HasData() && GetPendingCount() <= 0; }

    /// A finger that is held down counts once.
    void OnFingerDown(int finger);
    void OnFingerUp(int finger);

    DesignerEvent<> onSpitOutEvent;
    DesignerEvent<> lastAnimationSpitOutComplete;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    virtual void OnIntroAnimationOver() { _introOver = true; }
    virtual void OnSpitStartAnimation();
    virtual void OnItemSpitOut() { onSpitOutEvent.Invoke(); }
    virtual void OnSpitAnimationComplete() { _spitOutAnimationActive = false; }
    /// Shows how many legs are still inside.
    virtual void RefreshCounter() = 0;

    bool HasData() const { return _thingsToThrowTotalCache > 0; }
    void ListenToFingers();
    /// Lets the strength fade, and adds this frame's tap.
    void GatherStrength();
    void ClampStrength();
    void SpeedUpSpit();
    void PlaySpit();
    /// The chest's leg of that number, at the spawn point: only for show, and inactive.
    Ref<Transform> SpawnLeg(int number);
    /// From nothing to its full size.
    Tween Grow(Transform& leg) const;

    std::string spitAnimationName;
    Ref<Animator> animator;
    Ref<Transform> spawnPointParent;
    float inputMin = 0;
    bool inputClampToAtTheEnd = true;
    FloatReference spitOutUpwardDuration = 1.5f;
    EaseReference easeUpMoveTweenType = Ease::InExpo;
    bool autoPassNextStep = true;

    float _inputStrength = 0;
    bool _introOver = false;
    bool _spitOutAnimationActive = false;
    bool _fingerDownPending = false;

private:
    std::string startAnimationName;
    Ref<ChestAnimationEventListener> chestEventListener;
    FloatReference minStepStrength = 1;         ///< What a tap adds.
    FloatReference linearZeroApproachRate = 2;  ///< How fast the strength fades.
    FloatReference maxDistanceOfInputStrength = 10;
    float inputScalar = 2;  ///< The highest speed of a spit, and the strength that reaches it.
    EaseReference easeUpScaleType = Ease::OutElastic;
    bool useDefaultRotation = false;
    Vec3 targetLocalRotationFromEuler{0};
    FloatReference incrementSizeValue = 6;

    int _thingsThrownOutCountCurrent = 0;
    int _thingsToThrowTotalCache = 0;
    int _previousMaxLevel = 0;
    std::optional<int> _lastFinger;
};

}  // namespace game
