#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/math/ray.h"
#include "engine/scene/component.h"

namespace engine {

class Environment;

/// Shows the layers of its mask, looking along its object's forward axis.
///
/// Its framing is made for the designed screen. On any other shape it shows all of that and more, just as
/// the canvas does: a taller screen adds above and below, a wider one at the sides. Screen points are
/// pixels and viewport points 0..1, both from the bottom left; their z is the depth in front of the camera.
class Camera final : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// So that others find it while they are being created.
    static constexpr int ExecutionOrder = -10000;
    static constexpr std::string_view MainTag = "MainCamera";

    /// The first enabled camera with the main tag.
    static Ref<Camera> Main();
    /// The enabled cameras.
    static const std::vector<Ref<Camera>>& All();

    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    float NearClip() const { return nearClip; }
    /// A camera is drawn over those of lower depth.
    int Depth() const { return depth; }
    LayerMask CullingMask() const { return cullingMask; }
    void SetCullingMask(LayerMask mask) { cullingMask = mask; }
    /// What names its picture in a quad batch; 0 for a camera that draws on the screen.
    std::uint32_t RenderTexture() const { return textureSize == Vec2(0) ? 0 : _textureId; }

    /// It fills the whole screen, so that nothing of lower depth shows.
    bool CoversScreen() const;

    Rect PixelRect() const;
    /// So many pixels at the bottom of the screen are hidden. The picture moves as if the screen ended above
    /// them.
    void SetCoveredBottom(float pixels) { _coveredBottom = pixels; }
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    /// `WorldToScreenPoint` for many points in one frame, with the camera's matrices worked out once. It
    /// holds the camera as it was when it was made.
    class ScreenProjector {
    public:
        Vec3 operator()(Vec3 point) const;

    private:
        friend class Camera;
        Mat4 _worldToCamera{1};
        Mat4 _projection{1};
        Rect _pixels;
    };
    ScreenProjector WorldToScreen() const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

    /// Whether the component is enabled and on one of its layers.
    bool Sees(const Component& component) const {
        return component.IsActiveAndEnabled() && cullingMask.Contains(component.GetObject().GetLayer());
    }
    /// Sets up a view, all but what is in it.
    void Frame(View& view) const;
    /// The same for a picture of its own, of that many pixels.
    void Frame(View& view, Vec2 pixels) const;
    /// Draws once and hands the pixels back; `Sprite::FromPixels` makes a sprite of them.
    Bitmap Capture(int width, int height) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Rect ViewportOn(Vec2 screen) const;
    Mat4 WorldToCamera() const;
    Mat4 Projection() const;
    Mat4 Projection(Vec2 pixels, Vec2 designedPixels) const;

    float fieldOfView = 60;
    float orthographicSize = 0;  ///< Half the height that it sees; when not 0, there is no perspective.
    float nearClip = 0.3f;
    float farClip = 400;
    Vec2 lensShift{0};          ///< Moves the picture by so many viewports, without turning the camera.
    float anchor = 0.5f;        ///< The height in the picture, 0..1, that stays put on a taller screen.
    Vec4 viewport{0, 0, 1, 1};  ///< Left, bottom, right and top, as fractions of the screen,
    Vec4 viewportOffset{0};     ///< each moved by so many canvas units.
    Vec2 textureSize{0};        ///< When not 0, it draws on a texture instead of the screen.
    int depth = 0;
    LayerMask cullingMask = LayerMask::All();
    Background background = Background::Sky;
    Color backgroundColor = Color::Clear();
    Ref<Environment> environment;  ///< In place of the scene's.

    float _coveredBottom = 0;
    std::uint32_t _textureId = NewBitmapId();
};

}  // namespace engine
