/*
 * Makes the points and triangles of the primitives around their own origin. Most round shapes draw
 * a flat rim from the bottom up and let Revolve sweep it round the y axis; flat outlines go
 * through Extrusion, and paths through Tube. These append points row by row and then call
 * JoinGrid, which joins the newest points into triangles. AddTriangle drops empty triangles and
 * takes the winding from the normals, so builders may stack points in one place but must set the
 * normals right.
 */
#include "engine/graphics/models/shapes.h"

#include <map>
#include <numeric>
#include <tuple>

namespace engine {

void Geometry::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 face =
        glm::cross(points[b].position - points[a].position, points[c].position - points[a].position);
    // The squared length of the cross product: legs of 0.001 give 1e-12 and stay, legs of 0.0003
    // give about 8e-15 and go. Rows that shrink to a point or lie on each other rely on this.
    if (glm::dot(face, face) < 1e-14f) return;
    // The winding is made to agree with the normals, so callers may pass the corners in either
    // order.
    if (glm::dot(face, points[a].normal + points[b].normal + points[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

// Expects its points to be the last ones added, row by row; 3 rows of 4 make at most 12 triangles.
void Geometry::JoinGrid(int rows, int columns) {
    const auto first = static_cast<std::uint32_t>(points.size() - rows * columns);
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const std::uint32_t corner = first + row * columns + column;
            AddTriangle(corner, corner + 1, corner + columns + 1);
            AddTriangle(corner, corner + columns + 1, corner + columns);
        }
    }
}

namespace shapes {
namespace {

/// Neighbouring faces that differ by more than about 40 degrees meet in a sharp edge.
constexpr float SmoothCosine = 0.76f;

/// A point of a flat outline. Two in one place make a sharp corner.
struct Rim {
    Vec2 position;
    Vec2 normal;
};

Vec2 Direction(float degrees) {
    return {std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)};
}

// Positive when b lies anticlockwise from a.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// How many pieces an arc has, where a whole turn has `sides`.
int Pieces(int sides, float degrees) {
    // 12 sides give 3 pieces for 90 degrees; even a tiny arc keeps one.
    return std::max(1, RoundToInt(sides * std::abs(degrees) / 360));
}

// Includes both ends, so it adds one point more than there are pieces. A radius of 0 stacks them
// in one place with turning normals, which makes a sharp edge.
void AddArc(std::vector<Rim>& rim, Vec2 center, float radius, float from, float to, int pieces) {
    for (int i = 0; i <= pieces; ++i) {
        const Vec2 normal = Direction(from + (to - from) * i / pieces);
        rim.push_back({center + normal * radius, normal});
    }
}

/// The outside is on the right of one who walks along `line`.
std::vector<Rim> RimOf(std::span<const Vec2> line, bool closed) {
    // Needs at least two points, or there is no edge to take a normal from.
    const std::size_t count = line.size();
    const std::size_t edges = closed ? count : count - 1;
    const auto normalOf = [&](std::size_t edge) {
        const Vec2 along = line[(edge + 1) % count] - line[edge % count];
        return Vec2(Normalized({along.y, -along.x, 0}));
    };
    std::vector<Rim> rim;
    // A closed line comes back to its first point, so that the last edge gets its far end.
    for (std::size_t i = 0; i <= edges; ++i) {
        // The ends of an open line have one edge, which stands in for both sides and gives a
        // single point.
        const Vec2 before = normalOf(i > 0 || closed ? i + count - 1 : i);
        const Vec2 after = normalOf(i < edges || closed ? i : i - 1);
        // A 12-sided outline bends by 30 degrees, cosine 0.87, and is smoothed; a square corner
        // has cosine 0 and gets two points.
        if (glm::dot(before, after) > SmoothCosine) {
            rim.push_back({line[i % count], glm::normalize(before + after)});
        } else {
            rim.push_back({line[i % count], before});
            rim.push_back({line[i % count], after});
        }
    }
    return rim;
}

/// An arc of less than a whole turn is centred on +z.
Geometry Revolve(const std::vector<Rim>& rim, int sides, float arc) {
    const int pieces = Pieces(sides, arc);
    Geometry shape;
    for (const Rim& point : rim) {
        // After a whole turn the last column lies on the first, which closes the seam.
        for (int i = 0; i <= pieces; ++i) {
            // An arc of 180 runs from 0 to 180 degrees, and its middle, 90, is +z.
            const Vec2 way = Direction(90 - arc / 2 + arc * i / pieces);
            const auto turned = [&](Vec2 flat) { return Vec3(flat.x * way.x, flat.y, flat.x * way.y); };
            shape.points.push_back({turned(point.position), turned(point.normal)});
        }
    }
    shape.JoinGrid(static_cast<int>(rim.size()), pieces + 1);
    return shape;
}

/// Cuts an anticlockwise polygon into triangles, one ear at a time.
void AddCap(Geometry& shape, const std::vector<Vec2>& polygon, float z, float facing) {
    const auto first = static_cast<std::uint32_t>(shape.points.size());
    // The cap has points of its own, with a flat normal, so its edge with the sides stays sharp.
    for (const Vec2 corner : polygon) shape.points.push_back({{corner, z}, {0, 0, facing}});

    std::vector<std::uint32_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    // Ends after a full round without an ear, so an outline that crosses itself cannot keep it
    // going for ever.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        at %= left.size();
        const std::uint32_t ia = left[(at + left.size() - 1) % left.size()];
        const std::uint32_t ib = left[at];
        const std::uint32_t ic = left[(at + 1) % left.size()];
        const Vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
        const auto inside = [&](std::uint32_t other) {
            const Vec2 p = polygon[other];
            // Points in the same place as a corner are passed over, as the three corners are in
            // the list themselves.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        // A corner that bends inwards is no ear. A straight one is, and is removed, though
        // AddTriangle drops its empty triangle.
        if (Cross(b - a, c - b) < 0 || std::ranges::any_of(left, inside)) {
            ++at;
            ++misses;
            continue;
        }
        shape.AddTriangle(first + ia, first + ib, first + ic);
        // `at` now stands on the next corner, or past the end, where the remainder brings it back
        // to 0.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        misses = 0;
    }
}

Geometry SharpBox(Vec3 size) {
    const Vec2 half = Vec2(size) * 0.5f;
    const Vec2 outline[] = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    return Extrusion(outline, size.z);
}

}  // namespace

Geometry Box(Vec3 size, float rounding, int sides) {
    // A larger rounding would turn the inner box inside out: a box 0.2 high is rounded by 0.1 at
    // most.
    rounding = std::min({rounding, size.x / 2, size.y / 2, size.z / 2});
    if (rounding <= 0) return SharpBox(size);

    // A sphere cut into eighths that are pulled apart; the rows at the poles close the top and bottom.
    const Vec3 inner = size * 0.5f - rounding;
    const int pieces = std::max(1, sides / 6);
    // 12 sides give 2 pieces, so 3 columns for each of the four corners and one more that repeats
    // the first.
    const int columns = 4 * (pieces + 1) + 1;
    Geometry shape;
    // Puts one ring round the box. Each column is pushed out to the inner box's corner for its
    // quarter; a spread of 0 gathers them on the axis instead.
    const auto addRow = [&](float latitude, float up, float spread) {
        const Vec2 tilt = Direction(latitude);
        for (int column = 0; column < columns; ++column) {
            // The remainder sends the closing column back to the first quarter.
            const int quarter = column / (pieces + 1) % 4;
            const Vec2 way = Direction(90.0f * quarter + 90.0f * (column % (pieces + 1)) / pieces);
            const Vec2 corner = glm::sign(Direction(90.0f * quarter + 45)) * spread;
            const Vec3 normal{way.x * tilt.x, tilt.y, way.y * tilt.x};
            shape.points.push_back({inner * Vec3(corner.x, up, corner.y) + normal * rounding, normal});
        }
    };
    // The gathered row and the one after it, at the same height, form the flat bottom.
    addRow(-90, -1, 0);
    for (int i = 0; i <= pieces; ++i) addRow(90.0f * i / pieces - 90, -1, 1);
    for (int i = 0; i <= pieces; ++i) addRow(90.0f * i / pieces, 1, 1);
    addRow(90, 1, 0);
    // One row for each pole and pieces + 1 for each half.
    shape.JoinGrid(2 * pieces + 4, columns);
    return shape;
}

Geometry Wedge(Vec3 size) {
    // The outline lies in z and y, with the slope rising towards +z, and is extruded along what
    // becomes x.
    const Vec2 half = Vec2(size.z, size.y) * 0.5f;
    const Vec2 outline[] = {-half, {half.x, -half.y}, half};
    Geometry shape = Extrusion(outline, size.x);
    // A quarter turn about y rather than a swap of axes, so the triangles keep their winding.
    const auto turned = [](Vec3 v) { return Vec3(-v.z, v.y, v.x); };
    for (Geometry::Point& point : shape.points) point = {turned(point.position), turned(point.normal)};
    return shape;
}

Geometry Plane(Vec2 size) {
    Geometry shape;
    for (const float z : {-0.5f, 0.5f}) {
        for (const float x : {-0.5f, 0.5f}) shape.points.push_back({{x * size.x, 0, z * size.y}, axis::Up});
    }
    shape.JoinGrid(2, 2);
    return shape;
}

Geometry Sphere(float radius, int sides, float arc) {
    std::vector<Rim> rim;
    // 200 degrees instead of 180 makes the rows a little finer: 12 sides give 7.
    AddArc(rim, {0, 0}, radius, -90, 90, std::max(2, Pieces(sides, 200)));
    return Revolve(rim, sides, arc);
}

Geometry Dome(float radius, int sides, float arc) {
    // The base ends where the arc begins, but with a downward normal, which keeps the edge sharp.
    std::vector<Rim> rim{{{0, 0}, {0, -1}}, {{radius, 0}, {0, -1}}};
    AddArc(rim, {0, 0}, radius, 0, 90, Pieces(sides, 100));
    return Revolve(rim, sides, arc);
}

Geometry Capsule(float bottomRadius, float topRadius, float length, int sides) {
    // The sine of the angle at which a straight side touches both spheres: radii 0.5 and 0.3 at
    // length 1 give 0.2, about 11.5 degrees. The clamp keeps asin defined when one sphere holds
    // the other.
    const float slope = length > 0 ? Clamp((bottomRadius - topRadius) / length, -1.0f, 1.0f) : 0;
    const float waist = std::asin(slope) * RadiansToDegrees;
    std::vector<Rim> rim;
    // `length` lies between the centres, so the whole capsule is longer by both radii.
    AddArc(rim, {0, -length / 2}, bottomRadius, -90, waist, Pieces(sides, 90));
    AddArc(rim, {0, length / 2}, topRadius, waist, 90, Pieces(sides, 90));
    return Revolve(rim, sides, 360);
}

Geometry Cylinder(float bottomRadius, float topRadius, float height, float rounding, int sides, float arc) {
    const float half = height / 2;
    // The tilt of the side's normal: a cone of radius 0.5 and height 1 has about 26.6 degrees.
    const float lean = std::atan2(bottomRadius - topRadius, height) * RadiansToDegrees;
    // Half the height is the limit, so the two rounded edges cannot overlap.
    const float low = std::min({rounding, bottomRadius, half});
    const float high = std::min({rounding, topRadius, half});
    const int pieces = rounding > 0 ? std::max(1, sides / 6) : 1;
    std::vector<Rim> rim{{{0, -half}, {0, -1}}};
    // Without rounding the radius is 0, and the arc becomes two points in one place, one facing
    // down and one sideways.
    AddArc(rim, {bottomRadius - low, low - half}, low, -90, lean, pieces);
    AddArc(rim, {topRadius - high, half - high}, high, lean, 90, pieces);
    rim.push_back({{0, half}, {0, 1}});
    return Revolve(rim, sides, arc);
}

Geometry Torus(float radius, float thickness, int sides, float arc) {
    std::vector<Rim> rim;
    AddArc(rim, {radius, 0}, thickness, 0, 360, std::max(4, sides / 2));
    // The long way round gets half as many pieces again: 12 sides make 18.
    return Revolve(rim, sides + sides / 2, arc);
}

Geometry Lathe(std::span<const Vec2> profile, int sides, float arc) {
    if (profile.size() < 2) return {};
    std::vector<Vec2> line(profile.begin(), profile.end());
    // Walking upwards puts the right-hand side, which RimOf takes for the outside, away from the
    // axis.
    if (line.front().y > line.back().y) std::ranges::reverse(line);
    return Revolve(RimOf(line, false), sides, arc);
}

Geometry Extrusion(std::span<const Vec2> outline, float depth) {
    if (outline.size() < 3) return {};
    std::vector<Vec2> polygon(outline.begin(), outline.end());
    // Twice the signed area; negative means clockwise. RimOf and AddCap both need an anticlockwise
    // outline.
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    }
    if (area < 0) std::ranges::reverse(polygon);

    Geometry shape;
    const std::vector<Rim> rim = RimOf(polygon, true);
    for (const Rim& point : rim) {
        for (const float z : {-depth / 2, depth / 2}) {
            shape.points.push_back({{point.position, z}, {point.normal, 0}});
        }
    }
    shape.JoinGrid(static_cast<int>(rim.size()), 2);
    AddCap(shape, polygon, -depth / 2, -1);
    AddCap(shape, polygon, depth / 2, 1);
    return shape;
}

Geometry Tube(std::span<const Vec3> path, float startRadius, float endRadius, int sides) {
    if (path.size() < 2) return {};
    Geometry shape;
    int rows = 0;
    Vec3 across{0.53f, 0.27f, 0.8f};  // Any way that a path is unlikely to start along.
    const std::size_t last = path.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        // Taken from the neighbours on both sides, so the tube bends evenly; an end uses its one
        // neighbour.
        const Vec3 along = Normalized(path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0]);
        // Carries the previous direction on and removes what lies along the path, so the rings do
        // not twist against each other.
        across = Normalized(across - along * glm::dot(across, along));
        const Vec3 third = glm::cross(along, across);
        const float radius = Lerp(startRadius, endRadius, static_cast<float>(i) / static_cast<float>(last));
        // The ends get extra rows that close them with a rounded cap: a path of 3 points has 3, 1
        // and 3 rows.
        for (int latitude = i == 0 ? -90 : 0; latitude <= (i == last ? 90 : 0); latitude += 45, ++rows) {
            const Vec2 tilt = Direction(static_cast<float>(latitude));
            for (int side = 0; side <= sides; ++side) {
                const Vec2 way = Direction(360.0f * side / sides);
                const Vec3 normal = (across * way.x + third * way.y) * tilt.x + along * tilt.y;
                shape.points.push_back({path[i] + normal * radius, normal});
            }
        }
    }
    shape.JoinGrid(rows, sides + 1);
    return shape;
}

Geometry SoftDisc(float radius, int sides) {
    constexpr float Core = 0.62f;
    Geometry shape =
        Revolve({{{radius, 0}, {0, 1}}, {{radius * Core, 0}, {0, 1}}, {{0, 0}, {0, 1}}}, sides, 360);
    // The rim was listed from the outside in, so the first sides + 1 points are the outer ring,
    // which fades out.
    for (int i = 0; i <= sides; ++i) shape.points[i].opacity = 0;
    return shape;
}

std::vector<Vec3> CurveThrough(std::span<const Vec3> points, int steps) {
    if (points.size() < 3) return {points.begin(), points.end()};
    std::vector<Vec3> curve;
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        const Vec3 from = points[i], to = points[i + 1];
        // Half the way between the neighbours. The next stretch leaves with the direction in which
        // this one arrives, so there is no kink.
        const Vec3 leaving = (to - points[i > 0 ? i - 1 : 0]) * 0.5f;
        const Vec3 arriving = (points[std::min(i + 2, last)] - from) * 0.5f;
        // Stops short of the end, where the next stretch begins: 4 points at 4 steps give 13 in
        // all, with the last added below.
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            curve.push_back(Lerp(from, to, t * t * (3 - 2 * t)) +
                            (leaving * (1 - t) - arriving * t) * (t * (1 - t)));
        }
    }
    curve.push_back(points.back());
    return curve;
}

std::vector<Vec3> Helix(float radius, float height, float turns, int sides) {
    // 4 turns at 12 sides make 48 pieces, so 49 points.
    const int pieces = Pieces(sides, 360 * turns);
    std::vector<Vec3> path;
    for (int i = 0; i <= pieces; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(pieces);
        const Vec2 way = Direction(360 * turns * t) * radius;
        path.emplace_back(way.x, (t - 0.5f) * height, way.y);
    }
    return path;
}

// Gives each triangle its own flat normal, and splits points where the neighbouring faces differ.
Geometry Faceted(const Geometry& shape) {
    Geometry faceted;
    // The two triangles of a flat quad go on sharing their corners.
    std::map<std::tuple<std::uint32_t, int, int, int>, std::uint32_t> corners;
    for (std::size_t first = 0; first < shape.indices.size(); first += 3) {
        const auto at = [&](int corner) { return shape.points[shape.indices[first + corner]]; };
        const Vec3 normal =
            glm::normalize(glm::cross(at(1).position - at(0).position, at(2).position - at(0).position));
        // Rounded to fiftieths, so that tiny differences within one flat face do not split its
        // corners.
        const glm::ivec3 way = glm::round(normal * 50.0f);
        for (int corner = 0; corner < 3; ++corner) {
            const auto [entry, added] = corners.try_emplace(
                {shape.indices[first + corner], way.x, way.y, way.z}, faceted.points.size());
            if (added) faceted.points.push_back({at(corner).position, normal, at(corner).opacity});
            faceted.indices.push_back(entry->second);
        }
    }
    return faceted;
}

}  // namespace shapes
}  // namespace engine
