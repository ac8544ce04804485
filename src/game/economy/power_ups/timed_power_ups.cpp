/*
 * Runs power-ups that last for a span of real time. `Activate` marks one as running and fills
 * `_remainingTime`, `Update` counts it down, and `Deactivate` ends it, called either from there or
 * by the spawner when it shuts down. The concrete kinds wrap these steps to switch their effect on
 * and off. Their view is created on first use and then kept, so it has to be reset on every take.
 */
#include "game/economy/power_ups/timed_power_ups.h"

#include "engine/tween/tweens.h"
#include "game/core/diagnostics/debug_log.h"
#include "game/economy/board/legs_merge_spawner.h"
#include "game/economy/power_up_views/canon_controller.h"
#include "game/economy/power_up_views/game_speed_tapper.h"

namespace game {
namespace {

void SpringTo(Transform& view, float scale) {
    // A view can be raised again while it is still shrinking. Without this, two tweens would pull
    // at its scale.
    tween::Kill(view);
    tween::Scale(view, Vec3(scale), 0.5f).SetEase(Ease::OutElastic);
}

}  // namespace

void BoardTimedPowerUpBase::Describe(Type<BoardTimedPowerUpBase>& type) {
    type.Base<BoardPowerUpBase>();
    type.Field("time", &BoardTimedPowerUpBase::time);
}

TimePowerUpController& BoardTimedPowerUpBase::View(const TemplateLoader& viewTemplate) {
    if (!_powerUpController)
        _powerUpController = viewTemplate.InstantiateTemplate()->GetComponent<TimePowerUpController>();
    return *_powerUpController;
}

void BoardTimedPowerUpBase::Activate(Ref<BoardCell> cell) {
    BoardPowerUpBase::Activate(cell);
    // `PrepareOffer` clears this too, but a repeated `Activate` without a new offer must also
    // start unfinished, or the spawner would drop it at once.
    IsFinished = false;
    Active = true;
    _remainingTime = time;
    // Works only if the view exists by now, so the derived kinds create it before they call this.
    // Otherwise its text would be stale until the next `Update`.
    if (_powerUpController) _powerUpController->UpdateTimer(time);
}

void BoardTimedPowerUpBase::Update() {
    // The spawner also calls this while the power-up is merely on offer, when no time may be used
    // up.
    if (!Active) return;
    _remainingTime -= Time::UnscaledDelta();
    // The last frame overshoots: 0.01 seconds left minus a frame of 0.02 is below zero, and is
    // shown as 0.
    if (_powerUpController) _powerUpController->UpdateTimer(std::max(_remainingTime, 0.0f));
    // A virtual call, so the derived kind also stops its effect.
    if (_remainingTime <= 0) Deactivate();
}

void BoardTimedPowerUpBase::Deactivate() {
    _remainingTime = 0;
    IsFinished = true;
    Active = false;
}

void AutoClickerPowerUp::Describe(Type<AutoClickerPowerUp>& type) {
    type.Base<BoardTimedPowerUpBase>();
    type.Field("_handTemplate", &AutoClickerPowerUp::_handTemplate).Required();
    type.Field("_gameSpeedTapperAnchor", &AutoClickerPowerUp::_gameSpeedTapperAnchor).Required();
}

void AutoClickerPowerUp::Activate(Ref<BoardCell> cell) {
    View(_handTemplate).GetObject().SetActive(true);
    SetTapping(true);
    BoardTimedPowerUpBase::Activate(cell);
}

void AutoClickerPowerUp::Deactivate() {
    BoardTimedPowerUpBase::Deactivate();
    SetTapping(false);
    // The view is hidden and not destroyed, so `View` can return it for the next take.
    if (_powerUpController) _powerUpController->GetObject().SetActive(false);
}

void AutoClickerPowerUp::SetTapping(bool tapping) const {
    // A missing anchor costs only the tapping; the hand and the countdown carry on.
    if (!_gameSpeedTapperAnchor->isSet) return DebugLog::Warning("There is no GameSpeed Tapper Anchor set!");
    _gameSpeedTapperAnchor->Value()->MarkTapState(tapping);
}

TimePowerUpController& BoardMachinePowerUpBase::RaiseView(const TemplateLoader& viewTemplate) {
    TimePowerUpController& view = View(viewTemplate);
    // A reused view may have any scale, so it is set to 0 for the spring to start from nothing.
    view.GetTransform().SetLocalScale(Vec3(0));
    SpringTo(view.GetTransform(), 1);
    return view;
}

void BoardMachinePowerUpBase::Update() {
    // With 20 seconds left when the board is hidden, there are still 20 when it comes back.
    if (LegsMergeSpawner::Instance()->GetObject().ActiveInHierarchy()) BoardTimedPowerUpBase::Update();
}

void BoardMachinePowerUpBase::Deactivate() {
    BoardTimedPowerUpBase::Deactivate();
    // The view shrinks to nothing but stays active, ready for the next `RaiseView`. It may be
    // empty if its scene is gone.
    if (_powerUpController) SpringTo(_powerUpController->GetTransform(), 0);
}

void FullBoardPowerUp::Describe(Type<FullBoardPowerUp>& type) {
    type.Base<BoardMachinePowerUpBase>();
    type.Field("canonTemplate", &FullBoardPowerUp::canonTemplate).Required();
}

void FullBoardPowerUp::Activate(Ref<BoardCell> cell) {
    // The object made from the template must carry a `CanonController` beside its
    // `TimePowerUpController`. Raising the view here, ahead of the base call, lets the base write
    // the full time on it.
    LegsMergeSpawner::Instance()->FullBoardForTime(time,
                                                   RaiseView(canonTemplate).GetComponent<CanonController>());
    BoardMachinePowerUpBase::Activate(cell);
}

void FullBoardPowerUp::Deactivate() {
    BoardMachinePowerUpBase::Deactivate();
    // The board is told to stop explicitly, as `Deactivate` can also come early, from the
    // spawner's `End`.
    LegsMergeSpawner::Instance()->StopFullBoardForTime();
}

void MergeAllPowerUp::Describe(Type<MergeAllPowerUp>& type) {
    type.Base<BoardMachinePowerUpBase>();
    type.Field("magnetTemplate", &MergeAllPowerUp::magnetTemplate).Required();
}

void MergeAllPowerUp::Activate(Ref<BoardCell> cell) {
    // The board gets the same `time` as the clock of this power-up, and the view that was raised
    // for it.
    LegsMergeSpawner::Instance()->MergeAllOnBoardForTime(time, RaiseView(magnetTemplate));
    BoardMachinePowerUpBase::Activate(cell);
}

void MergeAllPowerUp::Deactivate() {
    BoardMachinePowerUpBase::Deactivate();
    LegsMergeSpawner::Instance()->StopMergeAllOnBoardForTime();
}

}  // namespace game
