/*
 * Checks the figures that come with the content: that the parts they can wear change what is shown
 * within a limit of triangles, and that the runner's animations follow on from one another. Both
 * tests build a figure from its template and then drive it as a game would, by activating children
 * or setting the animator's parameters.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/surfaces/mesh_renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ArtTest = EngineTest;

std::vector<Ref<Model>> ModelsShownBy(const SceneObject& figure) {
    std::vector<Ref<Model>> models;
    for (const auto renderer : figure.GetComponentsInChildren<MeshRenderer>())
        models.push_back(renderer->GetModel());
    return models;
}

std::size_t Triangles(Ref<Model> model) {
    // Three entries make a triangle. A renderer without a model counts as none.
    return model ? (model->GetMesh().solid.size() + model->GetMesh().translucent.size()) / 3 : 0;
}

TEST_F(ArtTest, EveryLegAndOutfitShowsOnTheFigureAndKeepsItLight) {
    const Ref<SceneObject> figure = Build("- {name: Figure, from: Figures/Woman}");
    const auto plain = ModelsShownBy(*figure);
    for (const char* group : {"Legs", "Outfit"}) {
        for (const auto& thing : figure->FindChild(group)->Children()) {
            thing->SetActive(true);
            const auto dressed = ModelsShownBy(*figure);
            // Switched off again before anything is checked, so that the next thing is measured
            // alone.
            thing->SetActive(false);

            std::size_t triangles = 0;
            for (const Ref<Model> model : dressed) triangles += Triangles(model);
            EXPECT_NE(dressed, plain) << thing->Name();
            // The limit is for the whole figure with this one thing on, not for the thing by
            // itself.
            EXPECT_LT(triangles, 4000u) << thing->Name();
        }
    }
}

TEST_F(ArtTest, TheRunnersControllerLeadsThroughARunAndARace) {
    const Ref<Animator> animator = Build("- {name: Figure, from: Figures/Man}")->GetComponent<Animator>();
    // Each step starts in the state where the last one ended, and parameters keep their values, so
    // the order matters. GESTURE leads to RunGesture from a run but to Gesture from idling. Where
    // two states are listed, the second must follow with no further change.
    const std::tuple<const char*, bool, std::vector<std::string_view>> steps[] = {
        {"READY", true, {"Ready"}},
        {"RUNNING", true, {"Run"}},
        {"GESTURE", true, {"RunGesture", "Run"}},
        {"OnGround", false, {"Air"}},
        {"Jump1", true, {"Flip", "Air"}},
        {"OnGround", true, {"Run"}},
        {"VerticalClimb", true, {"Climb"}},
        {"VerticalClimb", false, {"ClimbOver", "Run"}},
        {"HIT", true, {"Stumble", "Run"}},
        {"WIN", true, {"Win"}},
        {"ENTRY", true, {"Run"}},
        {"IDLE", true, {"Idle"}},
        {"GESTURE", true, {"Gesture", "Idle"}},
    };
    for (const auto& [parameter, value, states] : steps) {
        animator->SetBool(parameter, value);
        for (const std::string_view state : states) {
            ASSERT_TRUE(PlayUntil([&] { return animator->CurrentState() == state; }, 3))
                << parameter << ": " << state;
        }
    }
}

}  // namespace
}  // namespace engine
