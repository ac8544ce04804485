#pragma once

#include "engine/canvas/widgets.h"
#include "game/meta/sports/sports_so.h"

namespace game {

/// A sport's name in capitals, in the player's language.
std::string SportCaption(std::string_view name);

/// A button that shows a sport's picture and short name, whenever a script asks it to.
class SportButtonInfo : public Component {
public:
    static void Describe(Type<SportButtonInfo>& type);

    /// Leaves the button as it is when there is no such sport.
    void UpdateInfo();

private:
    virtual const SportsData* Sport() const = 0;

    Ref<Image> buttonImage;
    Ref<RichText> text;
};

/// For the other sport, or the current one.
class SetSportButtonInfo final : public SportButtonInfo {
public:
    static void Describe(Type<SetSportButtonInfo>& type);

private:
    const SportsData* Sport() const override {
        return setToOtherSport ? SportsSO::Instance()->GetOtherSport() : &CurrentSport();
    }

    bool setToOtherSport = true;
};

/// For the sport that was played before the last switch.
class SetLastSportButtonInfo final : public SportButtonInfo {
    const SportsData* Sport() const override { return SportsSO::Instance()->LastSport(); }
};

}  // namespace game
