/*
 * Writes small YAML models into the test's files, loads them through Resources and examines the
 * meshes that come out. MeshOf does the writing and loading, and a faulty text makes it throw.
 * VolumeOf sums a mesh into one number, so that missing or inward triangles show up as a wrong
 * volume.
 */
#include "engine/graphics/models/model.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

class ModelTest : public EngineTest {
protected:
    const Mesh& MeshOf(const std::string& text) {
        // Resources loads by this name, so a new one for each call keeps the samples of one test
        // apart.
        const std::string name = fmt::format("Sample{}", ++_count);
        AddFile("art/" + name + ".yaml", "Model: " + text);
        return Resources::Load<Model>(name)->GetMesh();
    }

    int _count = 0;
};

/// Right only for a closed surface whose triangles all face outwards.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.solid.size(); i += 3) {
        // A face in a plane through the origin adds nothing to the sum, so a missing one would go
        // unnoticed. The shift moves the origin away from such planes; for a closed surface it
        // cancels out.
        const auto corner = [&](int n) { return mesh.vertices[mesh.solid[i + n]].position + Vec3(1, 2, 3); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ModelTest, EveryShapeIsClosedAndFacesOutwards) {
    // The volumes come from geometry. The rounded box is a core of 1, six slabs of 0.5 each,
    // twelve quarter cylinders making 0.75 Pi and eight corners making one ball of Pi / 6. With
    // grow: 2 the second box has sides of 2, so 1 + 8 = 9.
    const std::pair<const char*, float> cases[] = {
        {"box: [1, 2, 3]", 6},
        {"box: 2, round: 0.5", 1 + 3 + 0.75f * Pi + Pi / 6},
        {"wedge: [1, 2, 3]", 3},
        {"sphere: 1", 4 * Pi / 3},
        {"sphere: 1, flat: true", 4 * Pi / 3},
        {"dome: 1", 2 * Pi / 3},
        {"capsule: 1, from: [1, 0, 0], to: [1, -2, 0]", 2 * Pi + 4 * Pi / 3},
        {"cylinder: 1, height: 2", 2 * Pi},
        {"cone: 1, height: 3", Pi},
        {"torus: 2, thickness: 0.5", Pi * Pi},
        {"tube: 0.5, path: [[0, 0, 0], [0, 0, 4], [0, 0, 8]]", 2 * Pi + Pi / 6},
        {"lathe: [[0, 1], [1, 1], [1, 0], [0, 0]]", Pi},
        {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2", 6},
        {"box: 1, at: [2, 0, 0], mirror: xz", 4},
        {"box: 1, repeat: 2, step: [5, 0, 0], grow: 2", 9},
        {"box: 1, scatter: 7, area: [50, 0, 50]", 7},
    };
    for (const auto& [shape, volume] : cases) {
        // Flat facets lie slightly inside a round surface, hence 64 sides and a tolerance of 1.5
        // percent.
        EXPECT_NEAR(VolumeOf(MeshOf(fmt::format("{{{}, sides: 64}}", shape))), volume, volume * 0.015f)
            << shape;
    }
}

TEST_F(ModelTest, ALimbReachesFromOnePointToTheOther) {
    const Mesh& mesh = MeshOf("{box: 0.2, from: [1, 0, 0], to: [1, 0, 4]}");

    EXPECT_LT(glm::distance(mesh.center, Vec3(1, 0, 2)), 1e-4f);
    EXPECT_LT(glm::distance(mesh.halfSize, Vec3(0.1f, 0.1f, 2)), 1e-4f);
}

TEST_F(ModelTest, WhoeverIncludesAModelOverrulesItsColors) {
    AddFile("art/Hat.yaml", "Model: {colors: {felt: FF0000}, parts: [{box: 1, color: felt*0.5}]}");
    const auto colorOf = [&](const char* text) { return MeshOf(text).vertices.front().color; };

    EXPECT_THAT(colorOf("{model: Hat}"), testing::ElementsAre(128, 0, 0, 255));
    // The new felt still passes through the included part's own factor: white * 0.5 gives 128,
    // while the alpha of 0.2 stays 51.
    EXPECT_THAT(colorOf("{model: Hat, colors: {felt: white/0.2}}"), testing::ElementsAre(128, 128, 128, 51));
}

TEST_F(ModelTest, MistakesAreFoundOnLoadingAndSayWhere) {
    AddFile("art/Loop.yaml", "Model: [{model: Loop}]");
    const std::pair<const char*, const char*> cases[] = {
        {"[{box: 1}, {box: 1, color: mauve}]", "part 2: there is no colour 'mauve'"},
        {"{box: 1, sphere: 1}", "one shape"},
        {"{capsule: 1, from: 0}", "go together"},
        {"{box: 1, tint: 5}", "tint"},
        {"{box: 1, mirror: w}", "mirror"},
        {"{model: Nothing}", "Nothing"},
        {"{model: Loop}", "includes itself"},
        {"[{parts: [Stray]}]", "expected the fields of ModelPart"},
    };
    for (const auto& sample : cases) {
        EXPECT_THAT([&] { MeshOf(sample.first); }, testing::ThrowsMessage<ContentError>(AllOf(
                                                       HasSubstr(".yaml:1"), HasSubstr(sample.second))));
    }
}

}  // namespace
}  // namespace engine
