#pragma once

#include "engine/graphics/surfaces/mesh_renderer.h"

namespace engine {

/// Something that a figure wears while this object is active: a leg, a hat, a haircut. Each top part of the
/// model that has `wornOn` is shown by the figure's renderers of those names in place of what they showed,
/// so it moves with the bones and takes their tints, material and highlight. The figure is the nearest
/// animator above. Of two things worn on one renderer, the one put on later shows.
class Wearable final : public Component {
public:
    static void Describe(Type<Wearable>& type);

private:
    struct Worn {
        Ref<MeshRenderer> renderer;
        Ref<Model> piece;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Of several, one is picked at random each time it is put on.
    std::vector<Ref<Model>> models;

    std::vector<Worn> _worn;
};

}  // namespace engine
