#pragma once

#include "engine/canvas/atlas/sprite.h"
#include "game/meta/outfits/prop_selector_base.h"

namespace engine {
class Image;
class RichText;
}  // namespace engine

namespace game {

struct MergeData;

/// Shows one leg out of many models, and where it has them, the leg's level on a badge or a MAX label.
/// Without a list of `legs`, the models are its object's children.
class LegsSelector final : public PropSelectorBase {
public:
    static void Describe(Type<LegsSelector>& type);

    /// Hides every model but these. What matches none is skipped.
    void EnableLeg(const std::vector<int>& indexes) { Enable(indexes); }
    /// By object name, in any case.
    void EnableLeg(const std::vector<std::string>& names) { Enable(names); }
    void EnableLeg(const std::string& name, int level, bool isMaxLevel);
    /// The leg with its footwear, as a figure wears it.
    void Show(const MergeData& leg);
    const Sprite& GetLevelSprite(int level) const;
    void DisableLevelUI();

private:
    Ref<RichText> level_text;
    Ref<Image> levelBgImage;
    std::vector<Sprite> levelSprites;  ///< From level 1.
    Sprite defaultSprite;
    Ref<SceneObject> maxLabel;
};

}  // namespace game
