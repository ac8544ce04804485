#pragma once

#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace game {

/// The race button over a rival's head: the prize, in a ring that runs out.
class RaceEventUI final : public Component {
public:
    static void Describe(Type<RaceEventUI>& type);

    void SetReward(int amount, std::string_view currencyType) const;

    /// The ring.
    Ref<engine::Image> Image;

private:
    void OnEnable() override { LayOutSoon().Start(); }

    Task LayOutSoon();

    Ref<engine::Image> currencyIcon;
    Ref<RichText> amountText;
};

}  // namespace game
