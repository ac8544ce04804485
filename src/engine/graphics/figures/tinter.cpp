/*
 * Picks a colour for each slot on creation and hands it to the renderers at and below the object,
 * inactive ones included.
 */
#include "engine/graphics/figures/tinter.h"

#include "engine/graphics/surfaces/mesh_renderer.h"
#include "engine/runtime/random.h"

namespace engine {

void Tinter::Describe(Type<Tinter>& type) {
    type.Field("tints", &Tinter::tints).Main();
}

void Tinter::SetTint(int slot, Color color) {
    for (const Ref<MeshRenderer> renderer :
         GetObject().GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
        renderer->SetTint(slot, color);
    }
}

void Tinter::OnCreate() {
    for (int slot = 1; const std::vector<Color>& choices : tints) {
        const int count = static_cast<int>(choices.size());
        // An empty list leaves its slot untouched but still counts, so the third list always tints
        // slot 3.
        if (count > 0) SetTint(slot, choices[count == 1 ? 0 : Random().Range(0, count)]);
        ++slot;
    }
}

}  // namespace engine
