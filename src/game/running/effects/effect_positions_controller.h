/*
 * Ties the two ends of a pooled effect to two objects through one position constraint each, with
 * SetSources exchanging the objects whenever the effect is used again.
 */
#pragma once

#include "engine/graphics/constraints/constraint.h"
#include "game/core/pools/object_pooler.h"

namespace game {

/// A pooled effect whose two ends follow two objects.
class EffectPositionsController final : public Component, public IPoolable {
public:
    static void Describe(Type<EffectPositionsController>& type) {
        type.Field("positionConstraint1", &EffectPositionsController::positionConstraint1).Required();
        type.Field("positionConstraint2", &EffectPositionsController::positionConstraint2).Required();
    }

    void SetSources(Ref<Transform> a, Ref<Transform> b) {
        // The old source goes first, or the constraint would follow both objects. This counts on
        // each constraint already holding one source, at index 0.
        positionConstraint1->RemoveSource(0);
        positionConstraint2->RemoveSource(0);
        positionConstraint1->AddSource(a);
        positionConstraint2->AddSource(b);
    }

    Ref<SceneObject> GetTemplate() const override { return GetObject(); }
    const std::string& Name() const override { return GetObject().Name(); }
    void Init(Ref<SceneObject> /*copy*/) override {}

private:
    Ref<PositionConstraint> positionConstraint1;
    Ref<PositionConstraint> positionConstraint2;
};

}  // namespace game
