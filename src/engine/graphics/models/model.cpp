/*
 * Holds a model read from content, checks it once loaded and builds its mesh on demand.
 * ReadContent comes first, since OnLoaded reports a bad part through the node it stored.
 */
#include "engine/graphics/models/model.h"

#include "engine/graphics/models/model_builder.h"

namespace engine {

void Model::ReadContent(const Node& node, Loader& loader) {
    _text = &node;
    loader.Read(_root, node);
}

const Mesh& Model::GetMesh() {
    if (!_mesh) {
        _mesh.emplace();  // One that cannot be built fails once, and is empty from then on.
        _mesh = BuildMesh(_root);
    }
    return *_mesh;
}

// An index out of range throws from at() and leaves an empty entry, so a later call tries again.
Model& Model::Piece(std::size_t index) {
    std::unique_ptr<Model>& piece = _pieces[index];
    if (!piece) {
        ModelPart alone = _root;
        // Copying the root keeps its colours and style around the piece.
        alone.parts = {_root.parts.at(index)};
        for (ModelPart* part : {&alone, &alone.parts.front()}) {
            part->at = part->rotate = Vec3(0);
            part->scale = Vec3(1);
        }
        piece = std::make_unique<Model>();
        piece->_root = std::move(alone);
    }
    return *piece;
}

void Model::OnLoaded() {
    try {
        CheckModel(_root);
    } catch (const std::invalid_argument& error) {
        _text->Fail(error.what());
    }
}

}  // namespace engine
