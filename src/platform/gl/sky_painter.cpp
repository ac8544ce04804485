/*
 * Draws the sky as a single strip across the view, starting at the horizon, and colours it by the
 * direction of each pixel's ray.
 */
#include "platform/gl/sky_painter.h"

namespace platform {

using namespace engine;

SkyPainter::SkyPainter(const std::filesystem::path& shaders, int& drawCalls)
    : _program(shaders / "sky"), _drawCalls(drawCalls) {}

void SkyPainter::Draw(const View& view) {
    const Vec3 right = view.rotation * axis::Right / view.projection[0][0];
    const Vec3 up = view.rotation * axis::Up / view.projection[1][1];
    // The ray at clip position x, y is right * x + up * y + forward; the subtractions allow for a
    // projection that is off centre.
    const Vec3 forward =
        view.rotation * axis::Forward - right * view.projection[2][0] - up * view.projection[2][1];
    // The height at which even the higher end of a row stops looking upwards. A level camera gives
    // 0, so only the upper half is drawn; at 1 or more no sky is in view.
    const float horizon = up.y > 0 ? -(forward.y + std::abs(right.y)) / up.y : -1;
    if (horizon >= 1) return;

    _program.Use();
    _program.Set("bottom", std::max(horizon, -1.0f));
    _program.Set("clipToDirection", glm::mat3(right, up, forward));
    _program.Set("top", view.atmosphere.skyTop);
    _program.Set("horizon", view.atmosphere.skyHorizon);
    _program.Set("steepness", 1 / std::max(view.atmosphere.skyHeight, 0.001f));
    glBindVertexArray(_noVertices);
    glFrontFace(GL_CCW);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++_drawCalls;
}

}  // namespace platform
