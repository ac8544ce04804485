#include "engine/graphics/graphics.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <ranges>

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

/// Where the fog reaches its end and meets the sky's horizon, a mesh that lies wholly beyond it shows
/// nothing but that colour: it is not drawn. Far scenery is many small triangles in a small part of
/// the screen, which cost the renderer far more than the pixels they cover.
class FogEnd {
public:
    explicit FogEnd(const View& view) {
        const Atmosphere& air = view.atmosphere;
        const bool perspective = view.projection[3][3] == 0;
        if (!perspective || air.fogEnd <= air.fogStart || view.background != Background::Sky) return;
        // The fog grows with the depth that the projection divides by. A centimetre more, for rounding.
        _depth = glm::row(view.projection * view.worldToCamera, 3);
        _depth.w -= air.fogEnd + 0.01f;
        _on = true;
    }

    bool Hides(const MeshDraw& draw) const {
        const Mesh& mesh = *draw.mesh;
        if (!_on || !draw.surface.fogged || !mesh.fadesInFog) return false;
        const Vec4 local = _depth * draw.world;
        // An outline and a halo stand out around the mesh, in metres of the world.
        const float around = draw.surface.outlineWidth + draw.surface.haloWidth;
        return glm::dot(local, Vec4(mesh.center, 1)) - glm::dot(glm::abs(Vec3(local)), mesh.halfSize) -
                   glm::length(Vec3(_depth)) * around >=
               0;
    }

private:
    bool _on = false;
    Vec4 _depth{0};  ///< The depth beyond the fog's end, as a function of a point in the world.
};

/// The screen rectangle of an opaque rectangle of the list, if it stays one on the screen.
std::optional<Rect> OnScreen(const std::array<Vec3, 4>& corners, const Mat4& toClip, const Rect& viewport) {
    std::array<Vec2, 4> points;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec4 clip = toClip * Vec4(corners[i], 1);
        // Nearer than the near plane or beyond the far one, it is not drawn.
        if (!(clip.w > 0) || std::abs(clip.z) > clip.w) return std::nullopt;
        points[i] = viewport.min + (Vec2(clip) / clip.w * 0.5f + 0.5f) * viewport.Size();
    }
    constexpr float Slack = 0.01f;
    const bool upright =
        std::abs(points[0].x - points[1].x) < Slack && std::abs(points[2].x - points[3].x) < Slack &&
        std::abs(points[1].y - points[2].y) < Slack && std::abs(points[3].y - points[0].y) < Slack;
    if (!upright) return std::nullopt;
    // Nothing is drawn outside the viewport.
    const Vec2 min = glm::max(glm::min(points[0], points[2]), viewport.min);
    return Rect{min, glm::max(min, glm::min(glm::max(points[0], points[2]), viewport.max))};
}

/// Leaves out of each view on the screen the rows at the bottom and the top that the opaque rectangles of
/// the later views and of the canvas hide from one side of the screen to the other.
void LeaveOutHidden(std::span<View> views, const QuadList& canvas, Vec2 screen) {
    std::vector<Rect> hiding;
    const auto gather = [&](const QuadList& quads, const Mat4& toClip, const Rect& viewport) {
        for (const auto& corners : quads.opaque) {
            const std::optional<Rect> rect = OnScreen(corners, toClip, viewport);
            if (rect && rect->min.x <= 0 && rect->max.x >= screen.x) hiding.push_back(*rect);
        }
    };
    gather(canvas, glm::ortho(0.0f, screen.x, 0.0f, screen.y), {{0, 0}, screen});
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        if (view->renderTexture != 0) continue;
        if (!hiding.empty()) {
            std::ranges::sort(hiding, {}, [](const Rect& rect) { return rect.min.y; });
            float bottom = 0;
            for (const Rect& rect : hiding) {
                if (rect.min.y <= bottom) bottom = std::max(bottom, rect.max.y);
            }
            float top = screen.y;
            for (const Rect& rect : std::views::reverse(hiding)) {
                if (rect.max.y >= top) top = std::min(top, rect.min.y);
            }
            // A pixel short of each edge, for the smoothing of the edges that hide.
            view->drawn.min.y = std::max(view->drawn.min.y, std::floor(bottom) - 1);
            view->drawn.max.y = std::min(view->drawn.max.y, std::ceil(top) + 1);
        }
        const Mat4 toClip = view->projection * view->worldToCamera;
        gather(view->quads, toClip, view->viewport);
        gather(view->overlayQuads, toClip, view->viewport);
    }
}

void Clear(QuadList& quads) {
    quads.vertices.clear();
    quads.batches.clear();
    quads.opaque.clear();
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
    const std::span views = std::span(_views).first(_cameras.size());
    const QuadList& canvas = CanvasSystem::Current().Paint();
    LeaveOutHidden(views, canvas, Screen::Size());
    renderer->Draw({Screen::Size(), views, &canvas});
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
    const FogEnd fogEnd(view);
    for (const Solid& solid : _solids) {
        MeshRenderer& renderer = *solid.renderer;
        if (!renderer.GetModel() || !camera.Sees(renderer)) continue;
        Guarded(renderer, [&] {
            const Mesh& mesh = renderer.GetModel()->GetMesh();
            const Mat4& world = renderer.GetTransform().LocalToWorld();
            if (mesh.vertices.empty() || !frustum.Touches(world, mesh.center, mesh.halfSize)) return;
            MeshDraw& draw = view.meshes.emplace_back(MeshDraw{&mesh, world, renderer.GetSurface()});
            if (solid.highlight) solid.highlight->Apply(renderer.GetObject(), view, draw);
            if (fogEnd.Hides(draw)) view.meshes.pop_back();
        });
    }
}

void Graphics::AddDrawables(View& view, const Camera& camera) {
    _flats.clear();
    for (std::size_t i = 0; i < _drawables.size(); ++i) {
        const Drawable& drawable = *_drawables[i];
        if (drawable.LeftOut() || !camera.Sees(drawable)) continue;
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
