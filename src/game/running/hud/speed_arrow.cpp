/*
 * Eases a needle towards the latest tap speed share. The bus event stores a clamped target, and
 * OnUpdate moves _percent towards it and maps the result to an angle or an x position. A boost
 * disables the component, but targets still arrive, so afterwards the needle glides from where it
 * stood to the newest one.
 */
#include "game/running/hud/speed_arrow.h"

#include "engine/canvas/widgets.h"
#include "game/core/events/event_manager.h"
#include "game/running/run_events.h"
#include "game/ui/tapping/game_speed_base.h"

namespace game {

namespace {

constexpr float FollowRate = 10;

}  // namespace

void SpeedArrow::Describe(engine::Type<SpeedArrow>& description) {
    description.Field("arrow", &SpeedArrow::arrow).Required();
    description.Field("minZAngle", &SpeedArrow::minZAngle);
    description.Field("maxZAngle", &SpeedArrow::maxZAngle);
    description.Field("type", &SpeedArrow::type);
}

void SpeedArrow::OnCreate() {
    EventManager::Instance()->RegisterForEvent<float>(events::OnGameTapSpeedPercentChanged,
                                                      {this, &SpeedArrow::SetTarget});
    // Registered on creation and not on enabling, because the disabled component must still hear
    // the event that releases it.
    EventManager::Instance()->RegisterForEvent(events::BoostActivated, {this, &SpeedArrow::Freeze});
    EventManager::Instance()->RegisterForEvent(events::BoostDeactivated, {this, &SpeedArrow::Release});
}

void SpeedArrow::OnUpdate() {
    // At 60 frames a second each frame closes about a sixth of the remaining gap, so the needle
    // slows as it arrives.
    _percent = Lerp(_percent, _percentTarget, Time::Delta() * FollowRate);
    const float value = Lerp(minZAngle, maxZAngle, _percent);
    if (type == Type::Position) {
        const auto rect = arrow->GetObject().GetComponent<RectTransform>();
        rect->SetAnchoredPosition({value, rect->AnchoredPosition().y});
    } else {
        const Vec3 angles = arrow->EulerAngles();
        arrow->SetEulerAngles({angles.x, angles.y, value});
    }
}

void SpeedArrow::OnDestroy() {
    EventManager::UnRegisterForEvent<float>(events::OnGameTapSpeedPercentChanged,
                                            {this, &SpeedArrow::SetTarget});
    EventManager::UnRegisterForEvent(events::BoostActivated, {this, &SpeedArrow::Freeze});
    EventManager::UnRegisterForEvent(events::BoostDeactivated, {this, &SpeedArrow::Release});
}

}  // namespace game
