#pragma once

#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace game {

/// The pictures of a bubble: its background, what it shows and a mark that crosses that out.
class UI_BubleImageController final : public Component {
public:
    static void Describe(Type<UI_BubleImageController>& type) {
        type.Field("backgroundImage", &UI_BubleImageController::backgroundImage).Required();
        type.Field("targetImage", &UI_BubleImageController::targetImage).Required();
        type.Field("crossOutImage", &UI_BubleImageController::crossOutImage).Required();
    }

    void SetBubbleImageData(Color color, const Sprite& sprite, bool isCrossActive) {
        backgroundImage->SetColor(color);
        targetImage->SetSprite(sprite);
        crossOutImage->GetObject().SetActive(isCrossActive);
    }

private:
    Ref<Image> backgroundImage;
    Ref<Image> targetImage;
    Ref<Image> crossOutImage;
};

}  // namespace game
