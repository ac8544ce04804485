#pragma once

#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace game {

/// A test of a value against a threshold.
class ThresholdEvaluatorBase : public Object {
public:
    void Initialize(float threshold) { _threshold = threshold; }
    virtual bool Evaluate(float value) const = 0;

protected:
    float _threshold = 0;
};

class LessOrEqualThresholdEvaluator final : public ThresholdEvaluatorBase {
public:
    bool Evaluate(float value) const override { return value <= _threshold; }
};

/// Fades an effect in while the needle is turned far enough, and out otherwise.
class SpeedDisplayEffect final : public Component {
public:
    static void Describe(Type<SpeedDisplayEffect>& type) {
        type.Field("effectThreshold", &SpeedDisplayEffect::effectThreshold);
        type.Field("_thresholdEvaluatorBase", &SpeedDisplayEffect::_thresholdEvaluatorBase).Required();
        type.Field("arrowTransform", &SpeedDisplayEffect::arrowTransform).Required();
        type.Field("effectCanvasGroup", &SpeedDisplayEffect::effectCanvasGroup).Required();
    }

private:
    void OnStart() override { _thresholdEvaluatorBase->Initialize(effectThreshold); }
    void OnUpdate() override {
        const bool shows = _thresholdEvaluatorBase->Evaluate(arrowTransform->Rotation().z);
        effectCanvasGroup->SetAlpha(effectCanvasGroup->Alpha() + (shows ? Time::Delta() : -Time::Delta()));
    }

    float effectThreshold = 0;  ///< The z of the needle's quaternion: the sine of half its angle.
    std::unique_ptr<ThresholdEvaluatorBase> _thresholdEvaluatorBase;
    Ref<Transform> arrowTransform;
    Ref<CanvasGroup> effectCanvasGroup;
};

}  // namespace game
