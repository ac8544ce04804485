/*
 * Turns speed events into changes of band. A speed passes from `OnSpeedChange` through
 * `EvaluateSpeed` to `TryGetNewState`, which finds its band, and on to `TryChangeThreshold`, which
 * enters it if `MakeCurrent` finds it new. Subclasses replace single steps of this path, and the
 * active band is remembered as a pointer into the list.
 */
#pragma once

#include "game/core/events/event_manager.h"
#include "game/running/run_events.h"

namespace game {

/// A band of speeds, from `runSpeed` up to where the next band begins.
class ThresholdStateBase {
public:
    static void Describe(Type<ThresholdStateBase>& type) {
        type.Field("id", &ThresholdStateBase::id).Required();
        type.Field("runSpeed", &ThresholdStateBase::runSpeed);
    }

    // Only the id counts, so two bands that share one are the same even if their speeds differ,
    // and moving between them enters nothing.
    virtual bool Equals(const ThresholdStateBase* other) const { return other && other->id == id; }
    virtual void EnterState(SceneObject& /*selector*/) const {}

    std::string id;
    float runSpeed = 0;

protected:
    // Not virtual, but protected, so that no band can be deleted through a pointer to this base.
    ~ThresholdStateBase() = default;
};

/// Follows the player's unboosted speed, and enters the band that it falls in. The bands are listed from
/// slow to fast.
template <class T>
class SpeedChangeStatesBase : public Component {
public:
    static void Describe(Type<SpeedChangeStatesBase>& type) {
        type.Field("onCharacterSpeedChange", &SpeedChangeStatesBase::onCharacterSpeedChange);
        type.Field("testSpeed", &SpeedChangeStatesBase::testSpeed);
        type.Field("states", &SpeedChangeStatesBase::states);
        type.Method("TestFunction", &SpeedChangeStatesBase::TestFunction);
    }

    virtual void OnSpeedChange(float speed) { EvaluateSpeed(speed); }
    void TestFunction() { EvaluateSpeed(testSpeed); }

protected:
    void OnCreate() override {
        // A subclass with its own `OnCreate` must call this one, or it hears of no speed. The
        // event's name has to stay the same until `OnDestroy`, which uses it to unregister.
        EventManager::Instance()->RegisterForEvent<float>(onCharacterSpeedChange,
                                                          {this, &SpeedChangeStatesBase::OnSpeedChange});
    }
    void OnDestroy() override {
        EventManager::UnRegisterForEvent<float>(onCharacterSpeedChange,
                                                {this, &SpeedChangeStatesBase::OnSpeedChange});
    }

    virtual void EvaluateSpeed(float speed) {
        if (const T* band = TryGetNewState(speed)) TryChangeThreshold(band);
    }
    /// Null for a speed below the first band.
    virtual const T* TryGetNewState(float speed) const {
        for (std::size_t i = 0; i < states.size(); ++i) {
            const bool isLast = i + 1 == states.size();
            // With bands from 0, 5 and 10, a speed of 5 or 7 gives the second, 12 the last, and -1
            // none. Of two neighbours with the same `runSpeed` only the later can be picked.
            if (speed >= states[i].runSpeed && (isLast || speed < states[i + 1].runSpeed)) return &states[i];
        }
        return nullptr;
    }
    virtual void TryChangeThreshold(const T* band) {
        if (MakeCurrent(band)) band->EnterState(GetObject());
    }
    /// False when that changes nothing.
    bool MakeCurrent(const T* band) {
        // Before the first band `_activeThresholdState` is null, which equals no band, so the
        // first one found is entered. "StateNull: False" in the log means that the band was
        // already active.
        if (!band || band->Equals(_activeThresholdState)) {
            Log::Info(band ? "StateNull: False" : "StateNull: True");
            return false;
        }
        _activeThresholdState = band;
        return true;
    }

private:
    std::string onCharacterSpeedChange{events::OnSetSpeedChangeDetected};
    float testSpeed = 0;
    std::vector<T> states;

    // Points into `states`, so the list must not grow or be reordered once a band is active.
    const T* _activeThresholdState = nullptr;
};

}  // namespace game
