/*
 * Writes a competitor's name and place into its texts, and can turn a label in the world towards
 * the camera. The label that is moved, turned or hidden is the parent object of the name text, so
 * the prefab has to keep that nesting.
 */
#include "game/meta/ranking/competitor_ui.h"

#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/constraints/constraint.h"
#include "game/core/widgets/widget_extensions.h"

namespace game {

namespace {

constexpr Vec3 FacingShift{0.132f, 0.1f, 0};
/// A label is read from behind its forward axis.
constexpr Vec3 AboutTurn{0, 180, 0};

}  // namespace

void CompetitorUI::Describe(Type<CompetitorUI>& type) {
    type.Field("name_text", &CompetitorUI::name_text).Required();
    type.Field("position_text", &CompetitorUI::position_text).Required();
    type.Field("flagImage", &CompetitorUI::flagImage);
    type.Method("SetActiveUI", &CompetitorUI::SetActiveUI);
    type.Method("MakeLookAtCamera", &CompetitorUI::MakeLookAtCamera);
}

void CompetitorUI::SetInfo(std::string_view competitorName, std::string_view position,
                           const Sprite& flagSprite) const {
    name_text->SetText(competitorName);
    position_text->SetText(position);
    if (flagSprite) Extensions::TrySetSprite(flagImage, flagSprite);
}

// Call it once for each label: every call adds the shift to the current position and attaches
// another constraint. The label follows the camera that is the main one at the time of the call.
void CompetitorUI::MakeLookAtCamera() const {
    Transform& label = Label().GetTransform();
    label.SetLocalPosition(label.LocalPosition() + FacingShift);
    const auto constraint = Label().AddComponent<LookAtConstraint>();
    constraint->AddSource(Camera::Main()->GetTransform());
    constraint->SetOffset(AboutTurn);
}

}  // namespace game
