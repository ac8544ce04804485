/*
 * Turns a leg's name into the visible model through the base selector, then updates whichever
 * level widgets are assigned.
 */
#include "game/economy/legs/legs_selector.h"

#include "engine/canvas/widgets.h"
#include "game/economy/legs/merge_data.h"

namespace game {

void LegsSelector::Describe(Type<LegsSelector>& type) {
    type.Base<PropSelectorBase>();
    type.Field("level_text", &LegsSelector::level_text);
    type.Field("levelBgImage", &LegsSelector::levelBgImage);
    // The inherited `objects` list is exposed under the name `legs`.
    type.Field("legs", &LegsSelector::objects);
    type.Field("levelSprites", &LegsSelector::levelSprites);
    type.Field("defaultSprite", &LegsSelector::defaultSprite);
    type.Field("maxLabel", &LegsSelector::maxLabel);
    type.Method("DisableLevelUI", &LegsSelector::DisableLevelUI);
}

void LegsSelector::Show(const MergeData& leg) {
    // A leg without footwear passes an empty second name, and the level widgets stay as they were.
    EnableLeg(std::vector{leg.Name, leg.FeetWearName});
}

void LegsSelector::EnableLeg(const std::string& name, int level, bool isMaxLevel) {
    EnableLeg(std::vector{name});
    if (level_text) level_text->SetText(std::to_string(level));
    if (maxLabel) maxLabel->SetActive(isMaxLevel);
    if (levelBgImage) {
        levelBgImage->SetSprite(GetLevelSprite(level));
        // The badge and the MAX label exclude each other, so one flag drives both in opposite
        // senses.
        levelBgImage->GetObject().SetActive(!isMaxLevel);
    }
}

const Sprite& LegsSelector::GetLevelSprite(int level) const {
    // Level 1 is at index 0. With three sprites, level 3 takes index 2, while 0 and 4 take the
    // default.
    return level >= 1 && level <= std::ssize(levelSprites) ? levelSprites[level - 1] : defaultSprite;
}

void LegsSelector::DisableLevelUI() {
    if (levelBgImage) levelBgImage->GetObject().SetActive(false);
    if (maxLabel) maxLabel->SetActive(false);
}

}  // namespace game
