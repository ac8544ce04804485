#pragma once

#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace game {

/// Shows the league that the player is in.
class LeagueBanner final : public Component {
public:
    static void Describe(Type<LeagueBanner>& type);

    void Refresh() const;

private:
    void OnStart() override { Refresh(); }

    Ref<Image> ribbonImage;
    Ref<Image> medalImage;
    Ref<RichText> nameText;
};

}  // namespace game
