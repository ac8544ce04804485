#pragma once

#include "engine/graphics/mesh.h"
#include "engine/graphics/models/model_part.h"

namespace engine {

/// Throws `std::invalid_argument` for a part that makes no sense, and says which. It costs far less
/// than building.
void CheckModel(const ModelPart& root);
/// Merges a part and all within it into one sealed mesh.
Mesh BuildMesh(const ModelPart& root);

}  // namespace engine
