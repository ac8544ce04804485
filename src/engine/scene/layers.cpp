/*
 * Turns layer names from content into positions in the project's layer list, and sets of names
 * into bit masks.
 */
#include "engine/scene/layers.h"

#include <fmt/core.h>

#include "engine/content/node.h"
#include "engine/content/project.h"

namespace engine {

Layer Layer::Named(std::string_view name) {
    const auto& layers = Project::Current().layers;
    const auto found = std::ranges::find(layers, name);
    if (found == layers.end()) throw std::invalid_argument(fmt::format("unknown layer '{}'", name));
    // The index is the position in the project's list, so reordering that list changes the index
    // of a name.
    return {static_cast<std::uint8_t>(found - layers.begin())};
}

void Layer::ReadContent(const Node& node, Loader&) {
    const auto& layers = Project::Current().layers;
    const std::vector<std::string_view> names(layers.begin(), layers.end());
    index = static_cast<std::uint8_t>(node.AsChoice(names));
}

void LayerMask::ReadContent(const Node& node, Loader& loader) {
    *this = node.text == "all" ? All() : LayerMask();
    // Inside a list, `all` is looked up like any other layer name. Layers 0 and 3 give the bits 1
    // | 8 = 9.
    if (*this == All()) return;
    for (const Node& name : node.AsList()) {
        Layer layer;
        layer.ReadContent(name, loader);
        *this = *this | Of(layer);
    }
}

}  // namespace engine
