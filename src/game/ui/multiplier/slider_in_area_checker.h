#pragma once

#include "game/ui/multiplier/slider_pos_checker.h"

namespace game {

/// The reward multiplier. The marker sweeps over sections, and the one under it multiplies the reward.
/// A new sweep keeps the last section until the marker enters another.
class SliderInAreaChecker final : public SliderPosChecker {
public:
    struct SliderSection {
        static void Describe(Type<SliderSection>& type);

        std::string id = "x2";
        Ref<RichText> textMesh;
        float maxValue = 0;  ///< Where it ends on the bar, 0..1, itself included.
        int multiplier = 2;
    };

    static void Describe(Type<SliderInAreaChecker>& type);

    void ConfigureAndStart(int reward);
    void PopulateCashReward(int reward) { _rewardCash = reward; }
    void StopTween() const { MoveTween.Kill(); }

    /// Null until the marker has entered one.
    const SliderSection* CurrentSection() const;
    /// 1 without a section.
    int Multiplier() const { return CurrentSection() ? CurrentSection()->multiplier : 1; }
    int GetRewardCurrent() const { return Saturate(std::int64_t{_rewardCash} * Multiplier()); }

    /// Adds a section from the end of the last one up to the marker.
    void AddArea();

    /// From left to right.
    std::vector<SliderSection> SliderSectionList;
    DesignerEvent<> onSectionChangedEvent;
    Ref<Button> buttonClaim;

private:
    void ConfigureMoveTween() override;
    /// The section under the marker, or -1.
    int CheckSliderPosInArray() const;
    void TryChangeSection();
    void OnChangeSection(int index);

    Ref<RichText> currentMultiplierText;
    Ref<RichText> currentRewardText;
    bool isTimeIndependent = true;

    int _rewardCash = 100;
    int _currentSectionIndex = -1;
};

}  // namespace game
