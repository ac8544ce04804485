/*
 * Turns the position of a sweeping marker into a multiplier and a shown reward. ConfigureAndStart
 * stores the reward and starts the base class's sweep, whose updates run TryChangeSection. That
 * calls OnChangeSection only when the marker is in a section other than the current one. The
 * current index ties these together: the multiplier, the reward and the lit label all follow from
 * it.
 */
#include "game/ui/multiplier/slider_in_area_checker.h"

#include "game/core/widgets/widget_extensions.h"
#include "game/ui/localization/localization_manager.h"

namespace game {

namespace {

constexpr Color Lit{1, 0.5f, 0.5f, 1};

}  // namespace

void SliderInAreaChecker::SliderSection::Describe(Type<SliderSection>& type) {
    type.Field("id", &SliderSection::id);
    type.Field("textMesh", &SliderSection::textMesh).Required();
    type.Field("maxValue", &SliderSection::maxValue);
    type.Field("multiplier", &SliderSection::multiplier);
}

void SliderInAreaChecker::Describe(Type<SliderInAreaChecker>& type) {
    using Self = SliderInAreaChecker;
    type.Base<SliderPosChecker>();
    type.Field("SliderSectionList", &Self::SliderSectionList);
    type.Field("onSectionChangedEvent", &Self::onSectionChangedEvent);
    type.Field("buttonClaim", &Self::buttonClaim);
    type.Field("currentMultiplierText", &Self::currentMultiplierText).Required();
    type.Field("currentRewardText", &Self::currentRewardText).Required();
    type.Field("isTimeIndependent", &Self::isTimeIndependent);
    type.Method("ConfigureAndStart", &Self::ConfigureAndStart);
    type.Method("PopulateCashReward", &Self::PopulateCashReward);
    type.Method("StopTween", &Self::StopTween);
    type.Method("AddArea", &Self::AddArea);
}

void SliderInAreaChecker::ConfigureAndStart(int reward) {
    currentRewardText->SetText(std::to_string(reward));
    _rewardCash = reward;
    StartTween();
}

const SliderInAreaChecker::SliderSection* SliderInAreaChecker::CurrentSection() const {
    return _currentSectionIndex < 0 ? nullptr : &SliderSectionList.at(_currentSectionIndex);
}

void SliderInAreaChecker::AddArea() {
    // back() needs at least one section, so the first one can't be made here.
    if (SliderSectionList.empty()) return;
    const float end = SliderSectionList.back().maxValue;
    // With a last end of 0.4 and the marker at 0.7, the new section covers 0.4 to 0.7. A marker at
    // 0.4 or below adds nothing, which keeps the ends rising as CheckSliderPosInArray expects.
    if (end < 1 && targetSlider->Value() > end)
        SliderSectionList.emplace_back().maxValue = targetSlider->Value();
}

void SliderInAreaChecker::ConfigureMoveTween() {
    // The base call assigns a new tween to MoveTween, so it has to come before the settings below,
    // which would otherwise go to the old one.
    SliderPosChecker::ConfigureMoveTween();
    MoveTween.Unscaled(isTimeIndependent).OnUpdate({this, &SliderInAreaChecker::TryChangeSection});
}

int SliderInAreaChecker::CheckSliderPosInArray() const {
    const float marker = targetSlider->Value();
    float start = 0;
    for (int i = 0; i < std::ssize(SliderSectionList); ++i) {
        // A section leaves out its start and includes its end. With ends 0.3 and 0.7, a marker at
        // 0.3 gives 0, one at 0.5 gives 1, and one at 0 or 0.8 gives -1.
        if (marker > start && marker <= SliderSectionList[i].maxValue) return i;
        start = SliderSectionList[i].maxValue;
    }
    return -1;
}

void SliderInAreaChecker::TryChangeSection() {
    const int index = CheckSliderPosInArray();
    if (index >= 0 && index != _currentSectionIndex) OnChangeSection(index);
}

void SliderInAreaChecker::OnChangeSection(int index) {
    // Must run before the index changes, while CurrentSection() is still the one being left; it is
    // null the first time.
    if (const SliderSection* left = CurrentSection()) Extensions::TrySetColor(left->textMesh, Color::White());
    _currentSectionIndex = index;
    // Read after the index has moved, so a reward of 100 entering a section with multiplier 3
    // shows 300.
    currentRewardText->SetText(std::to_string(GetRewardCurrent()));
    Extensions::TrySetColor(CurrentSection()->textMesh, Lit);
    onSectionChangedEvent.Invoke();
    currentMultiplierText->SetText(Localized("Claim x") + std::to_string(Multiplier()));
}

}  // namespace game
