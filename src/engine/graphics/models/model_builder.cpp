/*
 * Walks a tree of model parts and either checks it or merges it into one mesh. Add settles a
 * part's style and its places, then goes on into the included model, the group or the shape for
 * each place. A shape comes from ShapeOf in its own space, is roughened or faceted there, and is
 * then moved, coloured and appended. Both jobs share this walk, so a check meets the same rules
 * and colour names as a build, but makes no geometry.
 */
#include "engine/graphics/models/model_builder.h"

#include <fmt/core.h>

#include <charconv>
#include <glm/ext/matrix_transform.hpp>

#include "engine/content/project.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/mesh_batch.h"
#include "engine/graphics/models/model.h"
#include "engine/graphics/models/shapes.h"
#include "engine/graphics/spread.h"

namespace engine {
namespace {

constexpr Color ShadowColor{0.08f, 0.1f, 0.28f, 0.3f};
/// Keeps a shadow clear of the ground that it lies on.
constexpr float ShadowLift = 0.02f;
constexpr int ShadowSides = 16;
constexpr int DeepestNesting = 24;
// Tested before a shape is added, so the last shape may carry the mesh past it.
constexpr std::size_t MostVertices = 1'000'000;

/// What a part takes over from the groups and models around it.
struct Style {
    // Stays empty until a part on the way down names a colour; AddShape then takes white.
    std::optional<Color> color;
    float gloss = 0;
    float glow = 0;
    int tint = 0;
    int sides = 12;
    bool flat = false;
};

// Optional kinds count once they are given, even with a size of 0; lists count once they hold
// something.
int CountKinds(const ModelPart& p) {
    const bool kinds[] = {!!p.box,          !!p.wedge,          !!p.plane, !!p.sphere,
                          !!p.dome,         !!p.capsule,        !!p.cone,  !!p.cylinder,
                          !!p.torus,        !!p.spring,         !!p.tube,  !!p.shadow,
                          !p.lathe.empty(), !p.extrude.empty(), !!p.model, !p.parts.empty()};
    return static_cast<int>(std::ranges::count(kinds, true));
}

void Check(const ModelPart& part) {
    const auto require = [](bool holds, const char* complaint) {
        if (!holds) throw std::invalid_argument(complaint);
    };
    // A part of no kind passes. ShapeOf then returns an empty extrusion, which AddShape drops.
    require(CountKinds(part) <= 1, "a part is one shape, one `model` or a list of `parts`");
    require(part.from.has_value() == part.to.has_value(), "`from` and `to` go together");
    require(!part.tube || part.path.size() >= 2, "a `tube` needs a `path` of two points or more");
    // An unset value is replaced by one within the range, so it passes.
    require(part.tint.value_or(0) >= 0 && part.tint.value_or(0) <= TintSlots, "`tint` is 0 to 4");
    require(part.sides.value_or(3) >= 3 && part.sides.value_or(3) <= 128, "`sides` is 3 to 128");
    require(part.mirror.find_first_not_of("xyz") == std::string::npos, "`mirror` is made of x, y and z");
    require(part.repeat == 1 || part.scatter == 0, "a part has `repeat` or `scatter`, not both");
}

// Relies on Check having allowed one kind at most, so the order of the tests does not matter.
Geometry ShapeOf(const ModelPart& p, int sides) {
    using namespace shapes;
    // The distance between the two ends takes the place of `height`. Check has made sure that `to`
    // is there too.
    const float height = p.from ? glm::distance(*p.from, *p.to) : p.height;
    if (p.box) return Box({p.box->x, p.from ? height : p.box->y, p.box->z}, p.round, sides);
    if (p.wedge) return Wedge(*p.wedge);
    if (p.plane) return Plane(*p.plane);
    if (p.sphere) return Sphere(*p.sphere, sides, p.arc);
    if (p.dome) return Dome(*p.dome, sides, p.arc);
    if (p.capsule) return Capsule(*p.capsule, p.top.value_or(*p.capsule), height, sides);
    if (p.cylinder) return Cylinder(*p.cylinder, p.top.value_or(*p.cylinder), height, p.round, sides, p.arc);
    // A cone is a cylinder whose top radius is 0 unless `top` says otherwise.
    if (p.cone) return Cylinder(*p.cone, p.top.value_or(0), height, p.round, sides, p.arc);
    if (p.torus) return Torus(*p.torus, p.thickness, sides, p.arc);
    if (p.spring) {
        return Tube(Helix(*p.spring, height, p.turns, sides), p.thickness, p.thickness,
                    std::max(4, sides / 2));
    }
    // With 12 sides each stretch of the path gets 4 steps; the least, 3 sides, still gives 1.
    if (p.tube) return Tube(CurveThrough(p.path, sides / 3), *p.tube, p.top.value_or(*p.tube), sides);
    if (p.shadow) return SoftDisc(*p.shadow, sides);
    if (!p.lathe.empty()) return Lathe(p.lathe, sides, p.arc);
    return Extrusion(p.extrude, p.depth);
}

/// Points that lie together move together, so the shape stays closed.
void Roughen(Geometry& shape, float amount, int seed) {
    for (Geometry::Point& point : shape.points) {
        // Points in the same cell, 1/317 of a unit wide, get the same seed and so the same dent.
        // Corners that are doubled for a sharp edge rely on this.
        const glm::ivec3 cell = glm::round(point.position * 317.0f);
        // The 64-bit start is needed: a seed of 1000 already reaches about 8.3e11 after the second
        // factor, far past 32 bits.
        RandomSource dent(((std::int64_t{seed} * 7919 + cell.x) * 104729 + cell.y) * 1299709 + cell.z);
        point.position += PointInBox(dent, Vec3(2 * amount));
    }
}

Mat4 Moved(Vec3 offset) {
    return glm::translate(Mat4{1}, offset);
}

Mat4 Scaled(Vec3 factors) {
    return glm::scale(Mat4{1}, factors);
}

/// Where each copy of a part goes within its group.
std::vector<Mat4> Places(const ModelPart& part, int seed) {
    // Matrices apply from right to left, so the part is scaled before it is rotated.
    Mat4 own = glm::mat4_cast(FromEuler(part.rotate)) * Scaled(part.scale);
    if (part.from) {
        // Two equal ends have no direction to normalize, so the part then stays upright.
        const Quat along(axis::Up, *part.to == *part.from ? axis::Up : Normalized(*part.to - *part.from));
        // The shapes that have a height are centred on their origin, so the midpoint puts their
        // ends at `from` and `to`.
        own = Moved((*part.from + *part.to) * 0.5f) * glm::mat4_cast(along) * own;
    }
    if (part.shadow) own = Moved({0, ShadowLift, 0}) * own;

    std::vector<Mat4> places;
    RandomSource random(seed);
    for (int i = 0; i < part.scatter; ++i) {
        const Vec3 spot = part.at + PointInBox(random, part.area);
        // The draws come in a fixed order of spot, heading and size. Another draw among them would
        // shift the layout of existing models.
        const Quat heading = AngleAxis(random.Range(0.0f, 360.0f), axis::Up);
        places.push_back(Moved(spot) * glm::mat4_cast(heading) *
                         Scaled(Vec3(Spread(1, part.grow).Draw(random))) * own);
    }
    for (int i = 0; i < part.repeat && part.scatter == 0; ++i) {
        const auto times = static_cast<float>(i);
        // The turn is applied after the move, so copies swing round the group's origin: `at` (1,
        // 0, 0) with quarter turns about y and `repeat` 4 makes a ring. Growth is a power, so 0.5
        // gives sizes 1, 0.5 and 0.25.
        places.push_back(glm::mat4_cast(FromEuler(part.turn * times)) * Moved(part.at + part.step * times) *
                         Scaled(Vec3(std::pow(part.grow, times))) * own);
    }
    // Each letter doubles what is there, including earlier reflections: "xz" makes 4 places out of
    // 1.
    for (const char letter : part.mirror) {
        Vec3 flip{1};
        // x, y and z follow one another in the character set, so they give 0, 1 and 2. Check has
        // refused other letters.
        flip[letter - 'x'] = -1;
        // The count is taken beforehand because the loop appends to the list that it reads.
        for (std::size_t i = 0, count = places.size(); i < count; ++i)
            places.push_back(Scaled(flip) * places[i]);
    }
    return places;
}

// Good for one run: Run moves the mesh out, and an exception leaves parts on `_around`.
class Builder {
public:
    enum class Job { Check, Build };

    explicit Builder(Job job) : _job(job) {}

    Mesh Run(const ModelPart& root) {
        Add(root, Mat4{1}, {});
        _mesh.Seal();
        return std::move(_mesh);
    }

private:
    // The style is passed by value, so a part's changes reach what is inside it but not its
    // siblings.
    void Add(const ModelPart& part, const Mat4& group, Style style) {
        Check(part);
        // A model that includes itself has no natural end to the walk; this stops it once 25 parts
        // are open.
        if (_around.size() > DeepestNesting) throw std::invalid_argument("a model includes itself");
        // Comes before the colour is resolved, so that a part can use names from its own `colors`.
        _around.push_back(&part);
        if (!part.color.empty()) style.color = Resolve(part.color);
        style.gloss = part.gloss.value_or(style.gloss);
        style.glow = part.glow.value_or(style.glow);
        style.tint = part.tint.value_or(style.tint);
        style.sides = part.sides.value_or(style.sides);
        style.flat = part.flat.value_or(style.flat);

        // Two scattered parts that name no seed must not land on the same spots.
        const int seed = part.seed != 0
                             ? part.seed
                             : 1000 + part.scatter + RoundToInt(glm::dot(part.at + part.area, {31, 57, 93}));
        for (const Mat4& place : Places(part, seed)) {
            if (part.model) {
                Add(part.model->Root(), group * place, style);
            } else if (!part.parts.empty()) {
                AddGroup(part.parts, group * place, style);
            } else {
                AddShape(part, group * place, style);
            }
            // Copies differ in place alone, and a check has no use for places, so one copy is
            // enough.
            if (_job == Job::Check) break;
        }
        _around.pop_back();
    }

    void AddGroup(const std::vector<ModelPart>& parts, const Mat4& place, const Style& style) {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            try {
                Add(parts[i], place, style);
            } catch (const std::invalid_argument& error) {
                // Nothing is popped while an exception passes, so the size still shows how deep it
                // was thrown. Past the limit the message goes up as it is, without a "part n" for
                // each level.
                if (_around.size() > DeepestNesting) throw;
                // Each group adds its own number in front, counted from 1, as in "part 2: part 1:
                // ...".
                throw std::invalid_argument(fmt::format("part {}: {}", i + 1, error.what()));
            }
        }
    }

    void AddShape(const ModelPart& part, const Mat4& place, Style style) {
        if (part.shadow) {
            // A shadow takes nothing from around it: full glow, no gloss or tint, and its own
            // colour and sides or the shadow defaults.
            style = {part.color.empty() ? ShadowColor : style.color, 0, 1, 0,
                     part.sides.value_or(ShadowSides)};
        }
        const Color bottom = style.color.value_or(Color::White());
        const Color top = part.gradient.empty() ? bottom : Resolve(part.gradient);
        // The colours are resolved before this, so a wrong name is found by the check and not
        // first by the build.
        if (_job == Job::Check) return;

        Geometry shape = ShapeOf(part, style.sides);
        if (shape.points.empty()) return;
        // Roughening goes first, so that the facets take their normals from the dented points.
        if (part.rough > 0) Roughen(shape, part.rough, part.seed);
        if (style.flat) shape = shapes::Faceted(shape);
        if (_mesh.vertices.size() > MostVertices) throw std::invalid_argument("the model is too large");

        // The heights are measured before the part is placed, so a gradient turns with the part.
        float lowest = std::numeric_limits<float>::max();
        float highest = -lowest;
        for (const Geometry::Point& point : shape.points) {
            lowest = std::min(lowest, point.position.y);
            highest = std::max(highest, point.position.y);
        }

        const auto base = static_cast<std::uint32_t>(_mesh.vertices.size());
        const glm::mat3 turnNormal = NormalMatrix(place);
        // A colour serves here to clamp and scale two plain numbers; the first two bytes are gloss
        // and glow.
        const auto finish = ToBytes({style.gloss, style.glow});
        for (const Geometry::Point& point : shape.points) {
            const Color color = Lerp(bottom, top, InverseLerp(lowest, highest, point.position.y));
            _mesh.vertices.push_back({.position = place * Vec4(point.position, 1),
                                      .normal = glm::normalize(turnNormal * point.normal),
                                      .color = ToBytes(color.WithAlpha(color.a * point.opacity)),
                                      .gloss = finish[0],
                                      .glow = finish[1],
                                      .tint = static_cast<std::uint8_t>(style.tint)});
        }
        // A mirrored place turns the winding round. Reversing the whole list turns each triangle
        // back, as its three indices stay together.
        if (Mirrors(place)) std::ranges::reverse(shape.indices);
        // A shadow counts as translucent whatever its colour, since its rim fades out. One
        // translucent end of a gradient moves the whole shape there.
        auto& indices = part.shadow || bottom.a < 1 || top.a < 1 ? _mesh.translucent : _mesh.solid;
        for (const std::uint32_t index : shape.indices) indices.push_back(base + index);
    }

    // Takes the last suffix off and resolves the rest first, so suffixes apply from left to right:
    // "red*0.5/0.3" is red, halved, then given an alpha of 0.3.
    Color Resolve(std::string_view text, int depth = 0) const {
        if (const std::size_t sign = text.find_last_of("*/"); sign != std::string_view::npos) {
            float factor = 1;
            const char* end = text.data() + text.size();
            // The number must run to the end of the text, so "red*2x" is refused.
            if (std::from_chars(text.data() + sign + 1, end, factor).ptr != end) {
                throw std::invalid_argument(fmt::format("'{}' should end in a number", text));
            }
            const Color color = Resolve(text.substr(0, sign), depth);
            if (text[sign] == '/') return color.WithAlpha(factor);
            // Up to 1 the factor darkens; above it the colour moves towards white, a quarter of
            // the way for 1.25. Alpha is kept either way.
            return (factor <= 1 ? color * factor : Lerp(color, Color::White(), factor - 1))
                .WithAlpha(color.a);
        }
        // A name may lead to another name. One that leads back to itself is followed 24 times and
        // is then looked up in the palette.
        if (const std::string* named = Named(std::string(text)); named && depth < DeepestNesting) {
            return Resolve(*named, depth + 1);
        }
        const auto& palette = Project::Current().palette;
        if (const auto entry = palette.find(text); entry != palette.end()) return entry->second;
        // Tried last, so a name or palette entry that looks like a hex code wins over the code.
        if (const auto color =
                Color::Parse(text.starts_with('#') ? std::string(text) : fmt::format("#{}", text))) {
            return *color;
        }
        throw std::invalid_argument(fmt::format("there is no colour '{}'", text));
    }

    const std::string* Named(const std::string& name) const {
        // The outermost part comes first, so a model can repaint one that it includes by defining
        // the same name.
        for (const ModelPart* part : _around) {
            if (part->colors.contains(name)) return &part->colors.at(name);
        }
        return nullptr;
    }

    Job _job;
    std::vector<const ModelPart*> _around;  ///< The part in hand and all that hold it, outermost first.
    Mesh _mesh;
};

}  // namespace

void CheckModel(const ModelPart& root) {
    Builder(Builder::Job::Check).Run(root);
}

Mesh BuildMesh(const ModelPart& root) {
    return Builder(Builder::Job::Build).Run(root);
}

}  // namespace engine
