#pragma once

#include <functional>
#include <string_view>

#include "engine/graphics/mesh.h"
#include "engine/graphics/models/model_part.h"

namespace engine {

/// The model of that name, or none.
using ModelFinder = std::function<const ModelPart*(std::string_view name)>;

/// Merges a part and all within it into one sealed mesh. Throws `std::invalid_argument` for a part that
/// makes no sense, and says which.
Mesh BuildMesh(const ModelPart& root, const ModelFinder& find);

}  // namespace engine
