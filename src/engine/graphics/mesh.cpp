/*
 * Finishes a mesh whose vertices and indices are in place, and turns colours into bytes. Seal
 * hashes the content into an id, then finds the bounds, the flags and the outward directions, so
 * it has to run after the last change to the lists.
 */
#include "engine/graphics/mesh.h"

#include <numeric>
#include <string_view>
#include <tuple>

namespace engine {
namespace {

// Hashes the raw bytes, so T must have no padding; a MeshVertex fills its 32 bytes.
template <class T>
std::uint64_t Hash(const std::vector<T>& values) {
    return std::hash<std::string_view>()(
        {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)});
}

// Sorts the vertices by place and gives those that share a place the direction of their summed
// normals.
std::vector<Vec3> Outwards(const std::vector<MeshVertex>& vertices) {
    std::vector<std::tuple<float, float, float>> places;
    for (const MeshVertex& vertex : vertices) {
        // Rounding joins near neighbours: 0.5002 and 0.4999 both become 500.
        const Vec3 millimetres = glm::round(vertex.position * 1000.0f);
        places.emplace_back(millimetres.x, millimetres.y, millimetres.z);
    }
    const auto place = [&](std::size_t index) -> const auto& { return places[index]; };
    std::vector<std::size_t> order(vertices.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, place);

    std::vector<Vec3> outwards(vertices.size());
    for (std::size_t first = 0, end = 0; first < order.size(); first = end) {
        Vec3 sum{0};
        for (; end < order.size() && place(order[end]) == place(order[first]); ++end) {
            sum += vertices[order[end]].normal;
        }
        for (std::size_t i = first; i < end; ++i) outwards[order[i]] = Normalized(sum);
    }
    return outwards;
}

}  // namespace

void Mesh::Seal() {
    constexpr std::uint64_t Mixer = 0x100000001b3;
    // Multiplying between the hashes makes their order count, so swapping the solid and
    // translucent lists changes the id.
    id = (Hash(vertices) * Mixer ^ Hash(solid)) * Mixer ^ Hash(translucent);
    if (vertices.empty()) return;

    Vec3 low = vertices.front().position;
    Vec3 high = low;
    for (const MeshVertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
        tinted = tinted || vertex.tint != 0;
        fadesInFog = fadesInFog && vertex.fog == 255;
    }
    center = (low + high) * 0.5f;
    halfSize = (high - low) * 0.5f;
    outwards = Outwards(vertices);
}

std::array<std::uint8_t, 4> ToBytes(Color color) {
    const auto byte = [](float channel) {
        // The 0.5 rounds to nearest: 0.5 becomes 128. A NaN fails the comparison and gives 0.
        return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace engine
