#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

/// The sky, the fog and the light. The one that was enabled last counts, so a scenery can bring its own.
/// A camera can also name one for itself, which is then best left disabled.
class Environment final : public Component, public Atmosphere {
public:
    static void Describe(Type<Environment>& type);

    static Ref<Environment> Current();

    bool Fog() const { return fog; }
    void SetFog(bool on) { fog = on; }

    Atmosphere GetAtmosphere() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool fog = true;
};

}  // namespace engine
