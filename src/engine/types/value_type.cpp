/*
 * Compiles the common `ValueTypeOf` instantiations here, once for the program. The header declares
 * the same nine as `extern template`, so the two lists must match: one declared there but absent
 * here can fail to link.
 */
#include "engine/types/value_type.h"

#include "engine/content/data_asset.h"
#include "engine/scene/scene_object.h"

namespace engine {

template const ValueType& ValueTypeOf<bool>();
template const ValueType& ValueTypeOf<int>();
template const ValueType& ValueTypeOf<float>();
template const ValueType& ValueTypeOf<std::string>();
template const ValueType& ValueTypeOf<Vec2>();
template const ValueType& ValueTypeOf<Vec3>();
template const ValueType& ValueTypeOf<Color>();
template const ValueType& ValueTypeOf<Ref<SceneObject>>();
template const ValueType& ValueTypeOf<Ref<Transform>>();

}  // namespace engine
