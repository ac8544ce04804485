#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Tilts a figure into its sideways motion.
class Leaning final : public Component {
public:
    static void Describe(Type<Leaning>& type);

    float strafeSway = 2.5f;  ///< Degrees for each metre a second.

private:
    void OnStart() override;
    void OnLateUpdate() override;

    /// Without one from content, the first animated figure below this object's parent.
    Ref<Transform> figure;
    float maxLean = 20;
    float stiffness = 10;  ///< How quickly it follows, per second.

    Vec3 _lastPosition{0};
    float _lean = 0;
};

}  // namespace engine
