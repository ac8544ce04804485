#pragma once

#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/scene/component.h"

namespace engine {

struct ConstraintSource {
    static void Describe(Type<ConstraintSource>& type);

    Ref<Transform> transform;
    float weight = 1;
};

/// Ties its object's placement to that of others, after the late steps of every frame. It does nothing
/// while it is not active or has no living source.
class Constraint : public Component {
public:
    static void Describe(Type<Constraint>& type);

    static constexpr Phase StepPhase = Phase::Constraints;

    int SourceCount() const { return static_cast<int>(sources.size()); }
    void AddSource(Ref<Transform> source, float weight = 1) { sources.push_back({source, weight}); }
    /// For scripts: adds the object as a source of weight 1.
    void Follow(Ref<SceneObject> source) { AddSource(source->GetTransform()); }
    /// Does nothing when there is no such source.
    void RemoveSource(int index);
    bool Active() const { return active; }
    void SetActive(bool on) { active = on; }
    /// Added to the result: metres for a position, Euler degrees for a rotation.
    void SetOffset(Vec3 value) { offset = value; }

    void Advance();

protected:
    /// The sources, mixed by their weights.
    virtual void Apply(Vec3 position, Quat rotation) = 0;

    Vec3 offset{0};
    Vec3 axes{1};  ///< 0 leaves the object free along or about that world axis.

    void TurnTo(Quat rotation);

private:
    void OnEnable() final;
    void OnDisable() final;

    std::vector<ConstraintSource> sources;
    bool active = true;
};

/// Keeps its object where its sources are.
class PositionConstraint final : public Constraint {
    void Apply(Vec3 position, Quat rotation) override;
};

/// Keeps its object turned as its sources are.
class RotationConstraint final : public Constraint {
    void Apply(Vec3 position, Quat rotation) override;
};

/// Keeps its object's forward axis pointing at its sources.
class LookAtConstraint final : public Constraint {
    void Apply(Vec3 position, Quat rotation) override;
};

}  // namespace engine
