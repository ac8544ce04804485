#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/types/describe.h"

namespace engine {

class Model;

/// One line of a model: a primitive, another model or a group, with its place, paint and copies.
/// docs/models.md says what each field does.
struct ModelPart {
    static void Describe(Type<ModelPart>& type);

    std::optional<Vec3> box, wedge;
    std::optional<Vec2> plane;
    std::optional<float> sphere, dome, capsule, cylinder, cone, torus, spring, tube, shadow;
    std::vector<Vec2> lathe, extrude;
    Ref<Model> model;
    std::vector<ModelPart> parts;
    std::vector<std::string> wornOn;

    float height = 1;
    std::optional<float> top;
    float round = 0;
    float thickness = 0.05f;
    float depth = 0.1f;
    float turns = 4;
    float arc = 360;
    float rough = 0;
    std::vector<Vec3> path;

    Vec3 at{0};
    Vec3 rotate{0};
    Vec3 scale{1};
    std::optional<Vec3> from, to;

    std::map<std::string, std::string> colors;
    std::string color, gradient;
    std::optional<float> gloss, glow;
    std::optional<int> tint, sides;
    std::optional<bool> flat;

    std::string mirror;
    int repeat = 1;
    Vec3 step{0};
    Vec3 turn{0};
    float grow = 1;
    int scatter = 0;
    Vec3 area{0};
    int seed = 0;
};

}  // namespace engine
