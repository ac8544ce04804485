/*
 * Shows the boost's level on a ring and turns a full one into a pulsing button. Levels come in
 * through OnUpdateBoostBar, and a press goes out as BoostActivated, so this class holds no boost
 * state of its own. The pulse and the punch both scale the button's transform, so each is started
 * only after the tweens already on it are killed.
 */
#include "game/running/boost/boost_ui.h"

#include "engine/text/format.h"
#include "engine/tween/tweens.h"
#include "game/core/events/event_manager.h"
#include "game/economy/upgrades/idle_upgrades_data.h"
#include "game/running/run_events.h"

namespace game {

namespace {

constexpr Vec3 PulseScale{1.1f};
// One way; growing and shrinking back takes twice this.
constexpr float PulseSeconds = 1;
constexpr Vec3 Punch{0.1f};
constexpr float PunchSeconds = 0.3f;

}  // namespace

void BoostUI::Describe(Type<BoostUI>& type) {
    type.Field("durationText", &BoostUI::durationText);
    type.Field("boostBar", &BoostUI::boostBar).Required();
    type.Field("boostButton", &BoostUI::boostButton).Required();
    type.Field("tutorial", &BoostUI::tutorial);
    type.Field("boostOn", &BoostUI::boostOn);
    type.Field("boostOff", &BoostUI::boostOff);
    type.Field("boostUpgrade", &BoostUI::boostUpgrade);
    type.Field("useBoostUpgrade", &BoostUI::useBoostUpgrade);
}

void BoostUI::OnCreate() {
    _boostDurationUpgrade = IdleUpgradesData::Instance()->GetUpgrade(boostUpgrade);
    if (_boostDurationUpgrade) {
        // Without the flag the duration is shown once, below, and does not change with later
        // levels.
        if (useBoostUpgrade)
            _boostDurationUpgrade->onLevelIncreased.AddListener({this, &BoostUI::ShowDuration});
        ShowDuration();
    }
    EventManager::Instance()->RegisterForEvent<float>(events::OnUpdateBoostBar, {this, &BoostUI::ShowFill});
    boostButton->onClick.AddListener({this, &BoostUI::Fire});
}

void BoostUI::OnDestroy() {
    EventManager::UnRegisterForEvent<float>(events::OnUpdateBoostBar, {this, &BoostUI::ShowFill});
    // The button may already be gone when the scene is torn down.
    if (boostButton) boostButton->onClick.RemoveListener({this, &BoostUI::Fire});
    if (_boostDurationUpgrade)
        _boostDurationUpgrade->onLevelIncreased.RemoveListener({this, &BoostUI::ShowDuration});
}

void BoostUI::ShowDuration() const {
    // Needs the upgrade to be set, which both the direct call and the listener ensure. An interval
    // of 7 reads "7.0 Sec".
    if (durationText) durationText->SetText(Format("{0:F1} Sec", _boostDurationUpgrade->GetInterval()));
}

void BoostUI::ShowFill(float fill) const {
    boostBar->SetFillAmount(fill);
    boostButton->SetInteractable(fill >= 1);
    if (fill < 1) return boostOff.Invoke();

    Transform& button = boostButton->GetTransform();
    boostButton->GetObject().SetActive(true);
    // Without this, each further full reading would lay another endless pulse over the last.
    tween::Kill(button, true);
    tutorial.Invoke();
    boostOn.Invoke();
    tween::Scale(button, PulseScale, PulseSeconds).From(Vec3(1)).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void BoostUI::Fire() const {
    Transform& button = boostButton->GetTransform();
    tween::Kill(button, true);
    // The pulse can be cut off anywhere between 1 and 1.1, and the punch should start from the
    // normal size.
    button.SetLocalScale(Vec3(1));
    tween::PunchScale(button, Punch, PunchSeconds);
    // Blocks a second press at once, without waiting for the next level to arrive.
    boostButton->SetInteractable(false);
    EventManager::Instance()->RaiseEvent(events::BoostActivated);
}

}  // namespace game
