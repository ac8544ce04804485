/*
 * Covers the figure's renderers with the pieces of one model while enabled, and takes back exactly
 * those pieces when disabled.
 */
#include "engine/graphics/figures/wearable.h"

#include "engine/animation/animator.h"
#include "engine/runtime/random.h"

namespace engine {

void Wearable::Describe(Type<Wearable>& type) {
    type.Alias("wear");
    type.Field("models", &Wearable::models).Main().Required();
}

void Wearable::OnEnable() {
    if (models.empty()) return;
    Model& model = *models[models.size() == 1 ? 0 : Random().Range(0, static_cast<int>(models.size()))];
    const auto renderers =
        GetComponentInParent<Animator>()->GetObject().GetComponentsInChildren<MeshRenderer>(
            Inactive::Include);
    const std::vector<ModelPart>& parts = model.Root().parts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (const Ref<MeshRenderer> renderer : renderers) {
            // One part can cover several renderers, and a part whose `wornOn` names none of them
            // is not shown.
            if (std::ranges::count(parts[i].wornOn, renderer->GetObject().Name()) == 0) continue;
            renderer->Cover(model.Piece(i));
            // Remembers the piece itself, because the random pick is not kept and the next one may
            // differ.
            _worn.push_back({renderer, model.Piece(i)});
        }
    }
}

void Wearable::OnDisable() {
    for (const Worn& worn : _worn) {
        // A renderer may have been destroyed since it was covered.
        if (worn.renderer) worn.renderer->Uncover(worn.piece);
    }
    _worn.clear();
}

}  // namespace engine
