/*
 * Makes the sorting order a described field; `_leftOut` is not one.
 */
#include "engine/graphics/drawable.h"

namespace engine {

void Drawable::Describe(Type<Drawable>& type) {
    type.Field("sortingOrder", &Drawable::sortingOrder);
}

}  // namespace engine
