/*
 * Switches wearable objects on and off below a figure and checks which mesh its bones then show.
 */
#include "engine/graphics/figures/wearable.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using WearableTest = EngineTest;

// The radii 1, 2 and 3 tell the bone's own model, the boot and the skate apart. Both wearables
// start inactive, so the bones begin with their own.
constexpr const char* Figure = R"(
- name: Figure
  components: [Animator]
  children:
    - {name: Foot, model: {sphere: 1}}
    - {name: Head, model: {sphere: 1}}
    - name: Boot
      active: false
      wear: {models: {at: [0, 5, 0], parts: [{wornOn: Foot, at: [9, 0, 0], parts: [{sphere: 2}]}]}}
    - {name: Skate, active: false, wear: {models: {parts: [{wornOn: Foot, sphere: 3}]}}}
)";

// Looks the model up anew on each call, because putting something on or taking it off changes what
// the bone shows.
const Mesh& ShownBy(const SceneObject& figure, std::string_view bone) {
    return figure.FindChild(bone)->GetComponent<MeshRenderer>()->GetModel()->GetMesh();
}

TEST_F(WearableTest, TheLastThingPutOnShowsAtItsBoneUntilItIsTakenOff) {
    const Ref<SceneObject> figure = Build(Figure);
    figure->FindChild("Boot")->SetActive(true);
    EXPECT_NEAR(ShownBy(*figure, "Foot").halfSize.y, 2, 0.01f);
    // The offsets of 5 and 9 around the boot's part do not count: a part with wornOn sits at its
    // bone.
    EXPECT_NEAR(glm::length(ShownBy(*figure, "Foot").center), 0, 0.01f);
    EXPECT_NEAR(ShownBy(*figure, "Head").halfSize.y, 1, 0.01f);

    figure->FindChild("Skate")->SetActive(true);
    // Taking off the boot, which the skate already covers, must not bring back the foot.
    figure->FindChild("Boot")->SetActive(false);
    EXPECT_NEAR(ShownBy(*figure, "Foot").halfSize.y, 3, 0.01f);

    figure->FindChild("Skate")->SetActive(false);
    EXPECT_NEAR(ShownBy(*figure, "Foot").halfSize.y, 1, 0.01f);
}

}  // namespace
}  // namespace engine
