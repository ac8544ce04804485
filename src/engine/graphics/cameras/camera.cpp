/*
 * Maps points between world, viewport and screen, and fills in the View from which a picture is
 * drawn. These paths share three private steps: ViewportOn turns a screen size into a pixel
 * rectangle, WorldToCamera brings the world before the camera, and Projection fits the designed
 * framing into the actual shape. They work from the current transform and fields on each call;
 * only a ScreenProjector holds on to the results. Enabled cameras join a roster, which Main
 * searches for the tag.
 */
#include "engine/graphics/cameras/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/canvas/screen.h"
#include "engine/device/display.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/roster.h"

namespace engine {

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("nearClip", &Camera::nearClip);
    type.Field("farClip", &Camera::farClip);
    type.Field("lensShift", &Camera::lensShift);
    type.Field("anchor", &Camera::anchor);
    type.Field("viewport", &Camera::viewport);
    type.Field("viewportOffset", &Camera::viewportOffset);
    type.Field("textureSize", &Camera::textureSize);
    type.Field("depth", &Camera::depth);
    type.Field("cullingMask", &Camera::cullingMask);
    type.Field("background", &Camera::background);
    type.Field("backgroundColor", &Camera::backgroundColor);
    type.Field("environment", &Camera::environment);
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera> camera : All()) {
        if (camera->GetObject().HasTag(MainTag)) return camera;
    }
    return {};
}

const std::vector<Ref<Camera>>& Camera::All() {
    return Roster<Camera>::All();
}

bool Camera::CoversScreen() const {
    return RenderTexture() == 0 && background != Background::None && viewport == Vec4(0, 0, 1, 1) &&
           viewportOffset == Vec4(0);
}

Rect Camera::PixelRect() const {
    return ViewportOn(Screen::Size());
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec4 seen = WorldToCamera() * Vec4(point, 1);
    const Vec4 clip = Projection() * seen;
    // The z is the distance along the camera's axis, not the clip depth. A w of 0, as for a point
    // level with a perspective camera, gives the corner (0, 0) instead of a division by zero.
    return {clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToScreen()(point);
}

Camera::ScreenProjector Camera::WorldToScreen() const {
    ScreenProjector projector;
    projector._worldToCamera = WorldToCamera();
    projector._projection = Projection();
    projector._pixels = PixelRect();
    return projector;
}

Vec3 Camera::ScreenProjector::operator()(Vec3 point) const {
    const Vec4 seen = _worldToCamera * Vec4(point, 1);
    const Vec4 clip = _projection * seen;
    const Vec2 onViewport = clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w * 0.5f + 0.5f;
    return {_pixels.min + onViewport * _pixels.Size(), seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Mat4 projection = Projection();
    // Undoes the projection without inverting the matrix. The axis point at this depth yields both
    // the w to multiply by and the offset that the picture's shift causes. In perspective w equals
    // the depth, so at depth 10 a viewport x of 0.75 becomes clip 0.5 * 10 = 5, before the offset
    // is taken off and the scale divided out.
    const Vec4 onAxis = projection * Vec4(0, 0, point.z, 1);
    const Vec2 clip = (Vec2(point) * 2.0f - 1.0f) * onAxis.w;
    const Vec3 seen{(clip - Vec2(onAxis)) / Vec2(projection[0][0], projection[1][1]), point.z};
    return GetTransform().Position() + GetTransform().Rotation() * seen;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Rect pixels = PixelRect();
    return ViewportToWorldPoint({(Vec2(point) - pixels.min) / pixels.Size(), point.z});
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorldPoint({point, nearClip});
    // Aiming at the far point under the same pixel serves both projections: rays fan out in
    // perspective and run parallel without it.
    return {origin, Normalized(ScreenToWorldPoint({point, farClip}) - origin)};
}

void Camera::Frame(View& view) const {
    view.position = GetTransform().Position();
    view.rotation = GetTransform().Rotation();
    view.worldToCamera = WorldToCamera();
    view.projection = Projection();
    view.viewport = PixelRect();
    view.drawn = view.viewport;
    view.renderTexture = RenderTexture();
    view.background = background;
    view.backgroundColor = backgroundColor;
    const Ref<Environment> around = environment ? environment : Environment::Current();
    view.atmosphere = around ? around->GetAtmosphere() : Atmosphere();
}

void Camera::Frame(View& view, Vec2 pixels) const {
    Frame(view);
    // With the same size passed as designed and actual, there is no extra room to share out, so
    // the anchor has no effect. The covered bottom is left out too.
    view.projection = Projection(pixels, pixels);
    view.viewport = {{0, 0}, pixels};
    view.drawn = view.viewport;
}

Bitmap Camera::Capture(int width, int height) const {
    return Graphics::Current().Capture(*this, width, height);
}

void Camera::OnEnable() {
    Graphics::Current();
    Roster<Camera>::Join(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(*this);
}

Rect Camera::ViewportOn(Vec2 screen) const {
    if (RenderTexture() != 0) return {{0, 0}, glm::max(textureSize, 1.0f)};
    // Offsets scale by the tighter side: on 1080x1920 a unit is 2 pixels, on 540x1200 it is 1.
    const float unit = std::min(screen.x / DesignedScreen.x, screen.y / DesignedScreen.y);
    const Vec4 edges = viewport * Vec4(screen, screen) + viewportOffset * unit;
    const Vec2 corner{edges.x, edges.y};
    // At least one pixel each way, so that later divisions by the size never meet 0.
    return {corner, glm::max(Vec2(edges.z, edges.w), corner + 1.0f)};
}

Mat4 Camera::WorldToCamera() const {
    // The inverse of the camera's placement: the position is taken off first, then the rotation
    // undone. The object's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetTransform().Rotation())),
                          -GetTransform().Position());
}

Mat4 Camera::Projection() const {
    const Vec2 pixels = PixelRect().Size();
    const Mat4 projection = Projection(pixels, ViewportOn(DesignedScreen).Size());
    if (_coveredBottom == 0 || RenderTexture() != 0) return projection;
    const float anchorOnScreen = Lerp(viewport.y, viewport.w, anchor);
    // Keeps the anchor at the same fraction of what remains uncovered. With 200 pixels covered and
    // the anchor at mid-screen, the picture rises by 100; an anchor at the very top would not
    // move. Clip space is 2 high, hence the factor below.
    const float lift = _coveredBottom * (1 - anchorOnScreen);
    return glm::translate(Mat4{1}, Vec3(0, 2 * lift / pixels.y, 0)) * projection;
}

Mat4 Camera::Projection(Vec2 pixels, Vec2 designedPixels) const {
    const bool perspective = orthographicSize == 0;
    const float halfHeight = perspective ? std::tan(fieldOfView * DegreesToRadians / 2) : orthographicSize;
    const Vec2 designed = Vec2(designedPixels.x / designedPixels.y, 1) * halfHeight;
    // The larger ratio wins, so neither side shows less than designed. With an orthographic size
    // of 5 made for 540x960, designed is (2.8125, 5); on 540x1200 half becomes (2.8125, 6.25).
    const Vec2 half = pixels * std::max(designed.x / pixels.x, designed.y / pixels.y);
    // In that example an anchor of 0 shifts the picture by 1.25 * -0.5 * 2 / 6.25 = -0.2. The
    // designed bottom edge, at -5 / 6.25 = -0.8, thus lands on -1, the bottom of the screen.
    const Vec2 shift = (designed * lensShift + (half - designed) * Vec2(0, anchor - 0.5f)) * 2.0f / half;
    // In perspective, half is measured at depth 1, so its arctangent is half the angle of view.
    const Mat4 centered =
        perspective ? glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, nearClip, farClip)
                    : glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    return glm::translate(Mat4{1}, Vec3(shift, 0)) * centered;
}

}  // namespace engine
