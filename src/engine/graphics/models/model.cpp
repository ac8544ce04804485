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

void Model::OnLoaded() {
    try {
        CheckModel(_root);
    } catch (const std::invalid_argument& error) {
        _text->Fail(error.what());
    }
}

}  // namespace engine
