#pragma once

#include "engine/content/data_asset.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/models/model_part.h"

namespace engine {

/// Coloured primitives that are drawn as one mesh; docs/models.md has the format. It is checked when it
/// is loaded, but merged only when it is first asked for its mesh.
class Model final : public DataAsset {
public:
    void ReadContent(const Node& node, Loader& loader);

    const ModelPart& Root() const { return _root; }
    const Mesh& GetMesh();
    /// One of the top parts as a model of its own: painted as in the whole, but not moved to its place there.
    Model& Piece(std::size_t index);

private:
    void OnLoaded() override;

    ModelPart _root;
    const Node* _text = nullptr;
    std::optional<Mesh> _mesh;
    std::map<std::size_t, std::unique_ptr<Model>> _pieces;
};

}  // namespace engine
