/*
 * Shows how far the player is towards the next locked sport and animates the gain.
 * UpdateUnlockSport must come first: it looks up the sport and both percents and sets the panel to
 * the earlier one. SportUnlockAnimations then counts up to the current percent through
 * SetUnlockPercent, and PlayNewSport acts on the sport found by that lookup.
 */
#include "game/meta/sports/sports_unlock_progress.h"

#include "engine/text/format.h"
#include "engine/tween/tweens.h"
#include "game/meta/sports/sport_labels.h"

namespace game {
namespace {

// In seconds of real time: the pause before the count-up starts, and again before the task ends.
constexpr float Beat = 0.1f;

}  // namespace

void SportsUnlockProgress::Describe(Type<SportsUnlockProgress>& type) {
    type.Field("unlockSportPanelObject", &SportsUnlockProgress::unlockSportPanelObject).Required();
    type.Field("unlockSportImage", &SportsUnlockProgress::unlockSportImage).Required();
    type.Field("unlockSportBGImage", &SportsUnlockProgress::unlockSportBGImage).Required();
    type.Field("unlockSportText", &SportsUnlockProgress::unlockSportText).Required();
    type.Field("unlockPercentText", &SportsUnlockProgress::unlockPercentText).Required();
    type.Field("sportUnlockAnimation", &SportsUnlockProgress::sportUnlockAnimation).Required();
    type.Field("speedDurationForUnlock", &SportsUnlockProgress::speedDurationForUnlock);
    type.Field("useSpeedForUnlock", &SportsUnlockProgress::useSpeedForUnlock);
    type.Field("progressBar", &SportsUnlockProgress::progressBar);
    type.Field("SportUnlockCurrentPercent", &SportsUnlockProgress::SportUnlockCurrentPercent);
    type.Property("HaveNewSport", &SportsUnlockProgress::HaveNewSport);
    type.Method("SetUnlockPercent", &SportsUnlockProgress::SetUnlockPercent);
    type.Method("DoRewindAnimations", &SportsUnlockProgress::DoRewindAnimations);
    type.Method("PlayNewSport", &SportsUnlockProgress::PlayNewSport);
}

void SportsUnlockProgress::UpdateUnlockSport(const Handler<bool>& callback) {
    // A count-up still running from an earlier call would keep writing its old percents over the
    // values set below.
    _countUp.Kill();
    NewSport = SportsSO::Instance()->GetUnlockDataForNextLockedSport(_sportUnlockLastPercent,
                                                                     SportUnlockCurrentPercent);
    unlockSportPanelObject->SetActive(HaveNewSport());
    if (NewSport) {
        unlockSportImage->SetSprite(NewSport->UnlockSprite);
        unlockSportBGImage->SetSprite(NewSport->UnlockSpriteBG);
        unlockSportText->SetText(SportCaption(NewSport->Name));
        SetUnlockPercent(_sportUnlockLastPercent);
    } else {
        // Replaces the 0 left by the lookup, so that SportUnlockAnimations can tell that there is
        // nothing to show and returns at once.
        SportUnlockCurrentPercent = -1;
    }
    // Comes last, so the callback finds the panel and the percents already up to date.
    callback(HaveNewSport());
}

Task SportsUnlockProgress::SportUnlockAnimations(std::vector<TaskHandle> taskList) {
    if (SportUnlockCurrentPercent == -1) co_return;
    sportUnlockAnimation->SetUnscaled(true);
    co_await sportUnlockAnimation->Restart();
    // Awaited one after another, so the count-up waits until the last of them is done.
    for (const TaskHandle task : taskList) co_await task;
    co_await RealSeconds(Beat);

    // At the default speed of 15, going from 20 to 50 percent takes 2 seconds; with
    // useSpeedForUnlock off it would take 15. Either way the task ends one Beat after the start.
    _countUp = tween::Value(this, _sportUnlockLastPercent, SportUnlockCurrentPercent, speedDurationForUnlock,
                            [this](int percent) { SetUnlockPercent(percent); });
    _countUp.SpeedBased(useSpeedForUnlock);
    co_await RealSeconds(Beat);
}

void SportsUnlockProgress::SetUnlockPercent(int value) {
    // The cast keeps the fraction: 45 gives 0.45, where whole-number division would give 0.
    const float share = static_cast<float>(value) / 100;
    unlockSportImage->SetFillAmount(share);
    // Unlike the other widgets, the bar is not a required field and may be missing.
    if (progressBar) progressBar->SetValue(share);
    unlockPercentText->SetText(Format("{0}%", value));
}

void SportsUnlockProgress::PlayNewSport() {
    // The percent is not looked at here; callers that want the sport to be earned first must ask
    // IsNewSportEarned.
    if (NewSport) SportsSO::Instance()->SetNewSportTo(NewSport->ID);
}

}  // namespace game
