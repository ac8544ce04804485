/*
 * Reads a renderer from content and settles which material and colours it shows. Its own material
 * goes before the shared one, and its own colour before the material's.
 */
#include "engine/graphics/surfaces/mesh_renderer.h"

#include <fmt/core.h>

namespace engine {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Alias("model");
    type.Field("model", &MeshRenderer::model).Main();
    type.Field("material", &MeshRenderer::material);
    type.Field("color", &MeshRenderer::color);
    type.Field("tints", &MeshRenderer::tints);
    type.Method("SetSharedMaterial", &MeshRenderer::SetSharedMaterial);
    type.Property("Color", &MeshRenderer::GetColor, &MeshRenderer::SetColor);
}

void MeshRenderer::ReadContent(const Node& node, Loader& loader) {
    // A key that both the renderer and a model part know counts as the renderer's, so it does not
    // turn the mapping into a model.
    const auto describesModel = [this](const Node& entry) {
        return !GetType().FindMember(entry.key) && TypeOf<ModelPart>().FindMember(entry.key);
    };
    if (node.IsMapping() && std::ranges::any_of(node.items, describesModel)) {
        loader.Read(model, node);
    } else {
        loader.ReadFields(Instance::Of(*this), node);
    }
    // GetSurface copies all the tints without checking their number, so it is limited here.
    if (tints.size() > TintSlots) node.Fail(fmt::format("a renderer has at most {} tints", TintSlots));
}

void MeshRenderer::Uncover(Ref<Model> cover) {
    // Takes off one cover at most: a model laid on twice must be taken off twice, and an unknown
    // one is ignored.
    if (const auto found = std::ranges::find(_covers, cover); found != _covers.end()) _covers.erase(found);
}

void MeshRenderer::SetSharedMaterial(Ref<Material> value) {
    // The renderer's own material may come back through SharedMaterial; going on would destroy the
    // very material just stored.
    if (_own && value == Ref<Material>(*_own)) return;
    material = value;
    _own.reset();
}

Material& MeshRenderer::OwnMaterial() {
    if (!_own) _own = material ? material->Copy() : std::make_unique<Material>();
    return *_own;
}

Color MeshRenderer::GetColor() const {
    const Ref<Material> shown = SharedMaterial();
    return color.value_or(shown ? shown->GetColor() : Color::White());
}

void MeshRenderer::SetTint(int slot, Color value) {
    // Makes every slot exist before one is set. Slot 1 is index 0, and a slot outside 1..TintSlots
    // throws.
    tints.resize(TintSlots);
    tints.at(slot - 1) = value;
}

Surface MeshRenderer::GetSurface() const {
    const Ref<Material> shown = SharedMaterial();
    Surface surface = shown ? shown->GetSurface() : Surface();
    if (color) surface.color = *color;
    std::ranges::copy(tints, surface.tints.begin());
    return surface;
}

}  // namespace engine
