// The primitives that models are made of. Each is centred on the origin and stands along y, unless it
// is given by points. `sides` is the number of faces around something round.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// Triangles without colour.
struct Geometry {
    struct Point {
        Vec3 position;
        Vec3 normal;
        float opacity = 1;
    };

    /// Adds a triangle that faces the way its corners' normals do, unless it has no area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Joins the last `rows` * `columns` points, which were added row by row.
    void JoinGrid(int rows, int columns);

    std::vector<Point> points;
    std::vector<std::uint32_t> indices;
};

namespace shapes {

Geometry Box(Vec3 size, float rounding, int sides);
/// A ramp that rises towards +z.
Geometry Wedge(Vec3 size);
/// A rectangle of `size` in x and z that faces up.
Geometry Plane(Vec2 size);
Geometry Sphere(float radius, int sides, float arc = 360);
/// The upper half of a sphere, closed below.
Geometry Dome(float radius, int sides, float arc = 360);
/// `length` is between the centres of its two ends.
Geometry Capsule(float bottomRadius, float topRadius, float length, int sides);
/// A cone when `topRadius` is 0.
Geometry Cylinder(float bottomRadius, float topRadius, float height, float rounding, int sides,
                  float arc = 360);
/// Lies flat. `thickness` is the radius of its tube.
Geometry Torus(float radius, float thickness, int sides, float arc = 360);
/// `profile` is (radius, y) from bottom to top, turned about y. Sharp corners in it stay sharp.
Geometry Lathe(std::span<const Vec2> profile, int sides, float arc = 360);
/// `outline` is a polygon in x and y that does not cross itself, given `depth` along z.
Geometry Extrusion(std::span<const Vec2> outline, float depth);
/// A hose with round ends through every point of `path`.
Geometry Tube(std::span<const Vec3> path, float startRadius, float endRadius, int sides);
/// A disc that faces up and fades out towards its edge.
Geometry SoftDisc(float radius, int sides);

/// A curve through `points`, with `steps` pieces from each to the next.
std::vector<Vec3> CurveThrough(std::span<const Vec3> points, int steps);
std::vector<Vec3> Helix(float radius, float height, float turns, int sides);
/// The same triangles, each lit as one face.
Geometry Faceted(const Geometry& shape);

}  // namespace shapes
}  // namespace engine
