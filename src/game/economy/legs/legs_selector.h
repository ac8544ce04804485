#pragma once

#include "engine/canvas/atlas/sprite.h"
#include "game/game.h"

namespace engine {
class Image;
class RichText;
}  // namespace engine

namespace game {

/// Shows one leg out of many models, and where it has them, the leg's level on a badge or a MAX label.
/// Without a list of `legs`, the models are its object's children.
class LegsSelector final : public Component {
public:
    static void Describe(Type<LegsSelector>& type);

    /// Hides every model but these. What matches none is skipped.
    void EnableLeg(std::span<const int> indexes);
    /// By object name, in any case.
    void EnableLeg(const std::vector<std::string>& names);
    void EnableLeg(const std::string& name, int level, bool isMaxLevel);
    const Sprite& GetLevelSprite(int level) const;
    void DisableLevelUI();

private:
    const std::vector<Ref<SceneObject>>& Models();

    Ref<RichText> level_text;
    Ref<Image> levelBgImage;
    std::vector<Ref<SceneObject>> legs;
    std::vector<Sprite> levelSprites;  ///< From level 1.
    Sprite defaultSprite;
    Ref<SceneObject> maxLabel;

    std::vector<int> _indexes;
};

}  // namespace game
