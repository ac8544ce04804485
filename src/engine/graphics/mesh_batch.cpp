/*
 * Copies draws into one mesh that is already in world space, with colour, tint, glow and fog
 * settled per vertex. Add transforms a mesh's vertices, appends its triangles with shifted
 * indices, and then has AddHull append swollen, inside-out copies for the outline and the halo.
 * Clear starts the next batch and keeps the vectors' capacity. The merged mesh is not sealed here,
 * so its id and bounds stay at their defaults.
 */
#include "engine/graphics/mesh_batch.h"

namespace engine {
namespace {

constexpr std::size_t MostBatchedVertices = 2500;
constexpr int HaloLayers = 3;
constexpr float HaloLayerAlpha = 0.18f;

void Append(std::vector<std::uint32_t>& to, const std::vector<std::uint32_t>& triangles, std::size_t base,
            bool reversed) {
    const std::size_t first = to.size();
    to.insert(to.end(), triangles.begin(), triangles.end());
    for (std::size_t i = first; i < to.size(); ++i) to[i] += static_cast<std::uint32_t>(base);
    if (!reversed) return;
    // Swapping two corners turns a triangle's winding round.
    for (std::size_t i = first; i < to.size(); i += 3) std::swap(to[i], to[i + 1]);
}

}  // namespace

// Cofactors are the inverse transpose times the determinant, so normals stay square to a stretched
// surface without a division that a flat scale would break. With a negative determinant they would
// point inwards, hence the sign.
glm::mat3 NormalMatrix(const Mat4& world) {
    const Vec3 x = world[0], y = world[1], z = world[2];
    const glm::mat3 cofactors{glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)};
    return Mirrors(world) ? -cofactors : cofactors;
}

bool Mirrors(const Mat4& world) {
    return glm::determinant(glm::mat3(world)) < 0;
}

// A plain draw is batched up to 2500 vertices; one with a colour, glow, outline, halo or tint is
// batched at any size.
bool MeshBatch::Suits(const MeshDraw& draw) {
    const Surface& surface = draw.surface;
    const bool plain = surface.color == Color::White() && surface.glow.a <= 0 && surface.outlineWidth <= 0 &&
                       surface.haloWidth <= 0 && surface.lit && surface.fogged && !draw.mesh->tinted;
    return !plain || draw.mesh->vertices.size() <= MostBatchedVertices;
}

void MeshBatch::Clear() {
    _merged.vertices.clear();
    _merged.solid.clear();
    _merged.translucent.clear();
}

void MeshBatch::Add(const MeshDraw& draw) {
    const Mesh& mesh = *draw.mesh;
    const Surface& surface = draw.surface;
    const glm::mat3 linear{draw.world};
    const Vec3 origin = draw.world[3];
    const glm::mat3 normalToWorld = NormalMatrix(draw.world);
    const bool mirrored = Mirrors(draw.world);

    // Entry 0 is for vertices without a tint, so a vertex's tint indexes the array directly.
    std::array<std::array<std::uint8_t, 4>, TintSlots + 1> factors{ToBytes(surface.color)};
    for (int slot = 0; slot < TintSlots; ++slot) {
        factors[slot + 1] = ToBytes(surface.color * surface.tints[slot]);
    }
    // Alpha 0 keeps the added light from making a vertex more opaque.
    const auto light = ToBytes((surface.glow * surface.glow.a).WithAlpha(0));
    const std::uint8_t glow = surface.lit ? std::ranges::max(light) : 255;

    const std::size_t base = _merged.vertices.size();
    _merged.vertices.insert(_merged.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    for (MeshVertex& vertex : std::span(_merged.vertices).subspan(base)) {
        vertex.position = linear * vertex.position + origin;
        vertex.normal = normalToWorld * vertex.normal;
        for (int channel = 0; channel < 4; ++channel) {
            // A channel of 200 with a factor of 128 gives 100; a light of 50 lifts it to 150.
            const int tinted = vertex.color[channel] * factors[vertex.tint][channel] / 255;
            vertex.color[channel] = static_cast<std::uint8_t>(std::min(tinted + light[channel], 255));
        }
        vertex.glow = std::max(vertex.glow, glow);
        if (!surface.fogged) vertex.fog = 0;
    }
    Append(surface.color.a < 1 ? _merged.translucent : _merged.solid, mesh.solid, base, mirrored);
    Append(_merged.translucent, mesh.translucent, base, mirrored);
    if (surface.outlineWidth > 0) AddHull(draw, surface.outline, surface.outlineWidth);
    // The layers lie over one another, so the halo thins outwards: a width of 0.03 puts them 0.01,
    // 0.02 and 0.03 beyond the outline.
    for (int layer = 1; layer <= HaloLayers && surface.haloWidth > 0; ++layer) {
        AddHull(draw, surface.halo.WithAlpha(Clamp01(surface.halo.a) * HaloLayerAlpha),
                surface.outlineWidth + surface.haloWidth * static_cast<float>(layer) / HaloLayers);
    }
}

// The inside of a slightly swollen copy shows only around the edge of the mesh itself.
void MeshBatch::AddHull(const MeshDraw& draw, Color color, float width) {
    const Mesh& mesh = *draw.mesh;
    const glm::mat3 normalToWorld = NormalMatrix(draw.world);
    const std::size_t base = _merged.vertices.size();
    MeshVertex vertex{.normal = axis::Up, .color = ToBytes(color), .glow = 255};
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        // The direction is normalized after the transform, so the width is in world units however
        // the mesh is scaled. It needs a sealed mesh, with one outward direction per vertex.
        vertex.position = Vec3(draw.world * Vec4(mesh.vertices[i].position, 1)) +
                          Normalized(normalToWorld * mesh.outwards[i]) * width;
        _merged.vertices.push_back(vertex);
    }
    Append(color.a < 1 ? _merged.translucent : _merged.solid, mesh.solid, base, !Mirrors(draw.world));
}

}  // namespace engine
