#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class Loader;
struct Node;

/// One of the layers that `project.yaml` lists; the first is the default. Content gives its name.
struct Layer {
    /// Throws when no layer has that name.
    static Layer Named(std::string_view name);

    void ReadContent(const Node& node, Loader& loader);
    bool operator==(const Layer&) const = default;

    std::uint8_t index = 0;
};

/// A set of layers. Content gives a name, a list of names, or `all`.
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << layer.index}; }
    static LayerMask Named(std::string_view name) { return Of(Layer::Named(name)); }

    constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    void ReadContent(const Node& node, Loader& loader);
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = 0;
};

}  // namespace engine
