#pragma once

#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace game {

/// A competitor's name and place: a row of the ranking list, or the label over a runner.
class CompetitorUI final : public Component {
public:
    static void Describe(Type<CompetitorUI>& type);

    /// Without a flag, the one that it shows stays.
    void SetInfo(std::string_view competitorName, std::string_view position,
                 const Sprite& flagSprite = {}) const;
    /// For a label in the world.
    void MakeLookAtCamera() const;
    void SetActiveUI(bool active) const { Label().SetActive(active); }

private:
    SceneObject& Label() const { return *name_text->GetObject().Parent(); }

    Ref<RichText> name_text;
    Ref<RichText> position_text;
    Ref<Image> flagImage;
};

}  // namespace game
