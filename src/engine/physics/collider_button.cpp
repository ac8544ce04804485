#include "engine/physics/collider_button.h"

#include "engine/canvas/screen.h"
#include "engine/input/input.h"

namespace engine {
namespace {

/// How far a click may wander, as a share of the screen's height.
constexpr float ClickSlack = 0.015f;

bool IsClick(const Touch& touch) {
    return touch.phase == TouchPhase::Ended &&
           glm::distance(touch.start, touch.position) <= ClickSlack * Screen::Size().y;
}

}  // namespace

void ColliderButton::Describe(Type<ColliderButton>& type) {
    type.Field("onClick", &ColliderButton::onClick);
}

void ColliderButton::OnRelease() {
    if (Enabled() && std::ranges::any_of(Input::Touches(), IsClick)) onClick.Invoke();
}

}  // namespace engine
