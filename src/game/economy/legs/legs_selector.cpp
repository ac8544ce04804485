#include "game/economy/legs/legs_selector.h"

#include "engine/canvas/widgets.h"

namespace game {
namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

void LegsSelector::Describe(Type<LegsSelector>& type) {
    type.Field("level_text", &LegsSelector::level_text);
    type.Field("levelBgImage", &LegsSelector::levelBgImage);
    type.Field("legs", &LegsSelector::legs);
    type.Field("levelSprites", &LegsSelector::levelSprites);
    type.Field("defaultSprite", &LegsSelector::defaultSprite);
    type.Field("maxLabel", &LegsSelector::maxLabel);
    type.Method("DisableLevelUI", &LegsSelector::DisableLevelUI);
}

const std::vector<Ref<SceneObject>>& LegsSelector::Models() {
    if (legs.empty()) {
        for (const auto& child : GetObject().Children()) legs.emplace_back(*child);
    }
    return legs;
}

void LegsSelector::EnableLeg(std::span<const int> indexes) {
    const auto& models = Models();
    for (int i = 0; i < std::ssize(models); ++i)
        models[i]->SetActive(std::ranges::find(indexes, i) != indexes.end());
}

void LegsSelector::EnableLeg(const std::vector<std::string>& names) {
    const auto& models = Models();
    _indexes.clear();
    for (const std::string& name : names) {
        const auto found = std::ranges::find_if(
            models, [&](Ref<SceneObject> model) { return EqualIgnoringCase(model->Name(), name); });
        _indexes.push_back(static_cast<int>(found - models.begin()));
    }
    EnableLeg(_indexes);
}

void LegsSelector::EnableLeg(const std::string& name, int level, bool isMaxLevel) {
    EnableLeg(std::vector{name});
    if (level_text) level_text->SetText(std::to_string(level));
    if (maxLabel) maxLabel->SetActive(isMaxLevel);
    if (levelBgImage) {
        levelBgImage->SetSprite(GetLevelSprite(level));
        levelBgImage->GetObject().SetActive(!isMaxLevel);
    }
}

const Sprite& LegsSelector::GetLevelSprite(int level) const {
    return level >= 1 && level <= std::ssize(levelSprites) ? levelSprites[level - 1] : defaultSprite;
}

void LegsSelector::DisableLevelUI() {
    if (levelBgImage) levelBgImage->GetObject().SetActive(false);
    if (maxLabel) maxLabel->SetActive(false);
}

}  // namespace game
