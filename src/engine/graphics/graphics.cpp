#include "engine/graphics/graphics.h"

#include "engine/canvas/atlas/artwork.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/screen.h"
#include "engine/device/renderer.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/cameras/frustum.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/roster.h"
#include "engine/graphics/surfaces/highlight.h"
#include "engine/graphics/surfaces/mesh_renderer.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

RunLocal<Graphics> graphics;

float DepthOf(Vec3 point, const View& view) {
    return (view.worldToCamera * Vec4(point, 1)).z;
}

void Clear(QuadList& quads) {
    quads.vertices.clear();
    quads.batches.clear();
}

}  // namespace

Graphics& Graphics::Current() {
    return *graphics;
}

Graphics::Graphics() {
    Runtime::Current().OnPhase(Phase::Draw, [this] { DrawFrame(); });
}

Bitmap Graphics::Capture(const Camera& camera, int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("a capture needs a width and a height");
    Bitmap picture{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height), NewBitmapId()};
    if (Renderer* renderer = Runtime::Current().GetDevices().renderer) {
        View view;
        camera.Frame(view, Vec2(width, height));
        Survey();
        Fill(view, camera);
        renderer->Capture(view, picture);
    }
    return picture;
}

void Graphics::DrawFrame() {
    Renderer* renderer = Runtime::Current().GetDevices().renderer;
    if (!renderer) return;
    Artwork::Current().BeginFrame();
    Survey();

    _cameras.clear();
    for (const Ref<Camera> camera : Roster<Camera>::All()) {
        _cameras.insert(std::ranges::upper_bound(_cameras, camera->Depth(), {}, &Camera::Depth),
                        camera.Get());
    }
    // What a later camera would paint over is not worth drawing.
    const auto cover = std::ranges::find_if(_cameras.rbegin(), _cameras.rend(), &Camera::CoversScreen);
    if (cover != _cameras.rend()) {
        const auto coverAt = std::prev(cover.base());
        const auto onScreen = [](const Camera* camera) { return camera->RenderTexture() == 0; };
        _cameras.erase(std::remove_if(_cameras.begin(), coverAt, onScreen), coverAt);
    }
    if (_views.size() < _cameras.size()) _views.resize(_cameras.size());
    for (std::size_t i = 0; i < _cameras.size(); ++i) {
        _cameras[i]->Frame(_views[i]);
        Fill(_views[i], *_cameras[i]);
    }
    renderer->Draw(
        {Screen::Size(), std::span(_views).first(_cameras.size()), &CanvasSystem::Current().Paint()});
}

void Graphics::Survey() {
    if (std::exchange(_surveyedVersion, Scenes::HierarchyVersion()) == Scenes::HierarchyVersion()) return;
    _solids.clear();
    _drawables.clear();
    for (const auto& scene : detail::SceneHolders()) Survey(*scene, nullptr);
}

void Graphics::Survey(const SceneObject& object, const Highlight* highlight) {
    if (const Ref<Highlight> own = object.GetComponent<Highlight>()) highlight = own.Get();
    for (const auto& component : object.Components()) {
        if (IsA<MeshRenderer>(*component)) {
            _solids.push_back({static_cast<MeshRenderer*>(component.get()), highlight});
        } else if (auto* drawable = dynamic_cast<Drawable*>(component.get());
                   drawable && drawable->StandsInWorld()) {
            _drawables.push_back(drawable);
        }
    }
    for (const auto& child : object.Children()) {
        if (child->ActiveInHierarchy()) Survey(*child, highlight);
    }
}

void Graphics::Fill(View& view, const Camera& camera) {
    view.meshes.clear();
    Clear(view.quads);
    Clear(view.overlayQuads);
    AddMeshes(view, camera);
    AddDrawables(view, camera);
}

void Graphics::AddMeshes(View& view, const Camera& camera) const {
    const Frustum frustum(view.projection * view.worldToCamera);
    for (const Solid& solid : _solids) {
        MeshRenderer& renderer = *solid.renderer;
        if (!renderer.GetModel() || !camera.Sees(renderer)) continue;
        Guarded(renderer, [&] {
            const Mesh& mesh = renderer.GetModel()->GetMesh();
            const Mat4& world = renderer.GetTransform().LocalToWorld();
            if (mesh.vertices.empty() || !frustum.Touches(world, mesh.center, mesh.halfSize)) return;
            MeshDraw& draw = view.meshes.emplace_back(MeshDraw{&mesh, world, renderer.GetSurface()});
            if (solid.highlight) solid.highlight->Apply(renderer.GetObject(), view, draw);
        });
    }
}

void Graphics::AddDrawables(View& view, const Camera& camera) {
    _flats.clear();
    for (std::size_t i = 0; i < _drawables.size(); ++i) {
        const Drawable& drawable = *_drawables[i];
        if (!camera.Sees(drawable)) continue;
        const float depth = DepthOf(drawable.GetTransform().Position(), view);
        if (!std::isnan(depth)) _flats.push_back({drawable.SortingOrder(), -depth, i});
    }
    std::sort(_flats.begin(), _flats.end());
    for (const Flat& flat : _flats) {
        Drawable& drawable = *_drawables[flat.index];
        Guarded(drawable, [&] { drawable.Draw(view); });
    }
}

}  // namespace engine
