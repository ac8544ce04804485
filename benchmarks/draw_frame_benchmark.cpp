/*
 * Times the drawing of a frame on the offscreen renderer, once with a full scene under a canvas
 * and once with nearly nothing in it. The meshes, canvas quads and camera are built by hand, with
 * no scene or runtime behind them. Each benchmark fills a view with pointers to its own local
 * meshes and hands it to a shared measuring loop, so those meshes have to live until the loop is
 * over. The same frame is drawn in each iteration.
 */
#include <benchmark/benchmark.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "app/application.h"
#include "engine/device/display.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/models/shapes.h"
#include "platform/sdl/offscreen_renderer.h"

namespace {

using namespace engine;

// The indices go in first, while the vertex count is still that of the shapes added before. With
// 24 vertices present, index 2 becomes 26; adding the points first would shift every index too
// far.
void Add(Mesh& mesh, const Geometry& shape, Vec3 at, Color color) {
    for (const std::uint32_t index : shape.indices) mesh.solid.push_back(index + mesh.vertices.size());
    for (const Geometry::Point& point : shape.points) {
        mesh.vertices.push_back({point.position + at, point.normal, ToBytes(color)});
    }
}

/// A stretch of lawn 20 metres long, with bushes on both sides.
Mesh Scenery() {
    Mesh mesh;
    Add(mesh, shapes::Plane({200, 20}), {0, 0, 0}, {0.4f, 0.8f, 0.3f});
    for (int i = 0; i < 52; ++i) {
        // The sign alternates between -1 and 1, so the bushes take turns on the two sides, 3.5 to
        // 9.5 metres from the middle. For i = 3 this gives x = 6.5 and z = -8.86; the last one
        // stands at z = 9.38.
        const Vec3 at{(i % 2 * 2 - 1) * (3.5f + i % 7), 0.6f, i * 0.38f - 10};
        Add(mesh, shapes::Sphere(0.7f, 12), at, {0.2f, 0.6f, 0.3f});
    }
    mesh.Seal();
    return mesh;
}

Mesh Limb() {
    Mesh mesh;
    Add(mesh, shapes::Capsule(0.08f, 0.1f, 0.3f, 12), {0, 0, 0}, {1, 0.4f, 0.3f});
    mesh.Seal();
    return mesh;
}

// Quads of 26 units on a grid of 27, twenty to a row: quad 45 starts at (135, 54). The batch keeps
// the address of the atlas, which must therefore outlive the list.
QuadList Canvas(const Bitmap& atlas, int count) {
    QuadList canvas;
    for (int i = 0; i < count; ++i) {
        const Vec2 low{i % 20 * 27, i / 20 * 27};
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            canvas.vertices.push_back({{low + corner * 26.0f, 0}, corner * 0.1f, {200, 200, 200, 200}});
        }
    }
    canvas.batches.push_back({.bitmap = &atlas, .quadCount = count});
    return canvas;
}

View EmptyView() {
    View view{
        .position = {0, 4, -8}, .rotation = FromEuler({15, 0, 0}), .viewport = {{0, 0}, DesignedScreen}};
    // The inverse of the camera's pose: a point is first moved by the negated position, then
    // turned by the inverse rotation.
    view.worldToCamera = glm::translate(glm::mat4_cast(glm::inverse(view.rotation)), -view.position);
    view.projection = glm::perspectiveLH_NO(1.0f, DesignedScreen.x / DesignedScreen.y, 0.3f, 300.0f);
    return view;
}

// The canvas may be null. One frame is drawn and finished before the loop, which keeps first-time
// work out of the figures; Finish inside the loop makes each iteration pay for its own frame.
void Measure(benchmark::State& state, const View& view, const QuadList* canvas) {
    const DrawList frame{DesignedScreen, {&view, 1}, canvas};
    platform::OffscreenRenderer renderer(app::AssetsFolder());
    renderer.Draw(frame);
    renderer.Finish();
    for ([[maybe_unused]] auto iteration : state) {
        renderer.Draw(frame);
        renderer.Finish();
    }
}

/// About 60,000 triangles, a quarter of them in a hundred separate limbs, under 300 canvas quads.
void DrawFrame(benchmark::State& state) {
    const Mesh scenery = Scenery();
    const Mesh limb = Limb();
    View view = EmptyView();
    // Six stretches of 20 metres laid end to end, from z = -10 to z = 110.
    for (int i = 0; i < 6; ++i) view.meshes.push_back({&scenery, glm::translate(Mat4{1}, {0, 0, 20 * i})});
    for (int i = 0; i < 100; ++i) {
        // Integer division puts eight limbs at each depth, from 0 to 12, in five columns and four
        // heights.
        view.meshes.push_back({&limb, glm::translate(Mat4{1}, {i % 5 - 2, 0.3f + i % 4 * 0.4f, i / 8})});
    }
    const Bitmap atlas{256, 256, std::vector<std::uint8_t>(std::size_t{256} * 256 * 4, 255), NewBitmapId()};
    const QuadList canvas = Canvas(atlas, 300);
    Measure(state, view, &canvas);
}

/// Every pixel smoothed and filled once: the sky and a bare plain.
void DrawFrameFloor(benchmark::State& state) {
    Mesh plain;
    // The plain reaches 300 metres ahead of the origin and the camera stands 8 metres behind it,
    // so the ground runs on to the far plane at 300.
    Add(plain, shapes::Plane({600, 600}), {0, 0, 0}, {0.4f, 0.8f, 0.3f});
    plain.Seal();
    View view = EmptyView();
    view.meshes.push_back({&plain});
    Measure(state, view, nullptr);
}

// Real time is used because processor time of this thread would leave out any waiting for the
// drawing.
BENCHMARK(DrawFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawFrameFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
