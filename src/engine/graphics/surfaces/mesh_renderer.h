#pragma once

#include "engine/graphics/models/model.h"
#include "engine/graphics/surfaces/material.h"
#include "engine/scene/component.h"

namespace engine {

/// Shows a model at its object. In content it is also the key `model`, and a model's name or its parts
/// may stand in place of its fields.
class MeshRenderer final : public Component {
public:
    static void Describe(Type<MeshRenderer>& type);
    void ReadContent(const Node& node, Loader& loader);

    /// The model that shows: the latest cover, or else the renderer's own.
    Ref<Model> GetModel() const { return _covers.empty() ? model : _covers.back(); }
    void SetModel(Ref<Model> value) { model = value; }
    /// Shows another model until it is taken off again. A copy of the renderer starts uncovered.
    void Cover(Ref<Model> cover) { _covers.push_back(cover); }
    void Uncover(Ref<Model> cover);

    /// The material in use, which other renderers may use too; it can be empty.
    Ref<Material> SharedMaterial() const { return _own ? Ref<Material>(*_own) : material; }
    /// Ends the renderer's own material, if it has one.
    void SetSharedMaterial(Ref<Material> value);
    /// A material that only this renderer uses: at first a copy of the shared one, or a plain one.
    Material& OwnMaterial();
    void SetOwnMaterial(std::unique_ptr<Material> value) { _own = std::move(value); }

    /// What multiplies the whole model: the renderer's own colour, or else its material's.
    Color GetColor() const;
    void SetColor(Color value) { color = value; }
    /// Multiplies the parts marked with `slot`, from 1.
    void SetTint(int slot, Color value);

    Surface GetSurface() const;

private:
    Ref<Model> model;
    Ref<Material> material;
    std::optional<Color> color;
    std::vector<Color> tints;

    std::unique_ptr<Material> _own;
    std::vector<Ref<Model>> _covers;
};

}  // namespace engine
