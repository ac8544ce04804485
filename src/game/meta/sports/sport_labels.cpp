/*
 * Turns a sport's data into the picture and caption of a button; which sport that is, the
 * subclasses decide through Sport().
 */
#include "game/meta/sports/sport_labels.h"

#include "engine/text/letter_case.h"
#include "game/ui/localization/localization_manager.h"

namespace game {

std::string SportCaption(std::string_view name) {
    // Capitals come first, so the key looked up is the upper-case name: "Skate" is looked up as
    // "SKATE".
    return Localized(ToUpper(name));
}

void SportButtonInfo::Describe(Type<SportButtonInfo>& type) {
    type.Field("buttonImage", &SportButtonInfo::buttonImage).Required();
    type.Field("text", &SportButtonInfo::text).Required();
    type.Method("UpdateInfo", &SportButtonInfo::UpdateInfo);
}

void SportButtonInfo::UpdateInfo() {
    const SportsData* sport = Sport();
    // With a single sport in the list, GetOtherSport gives null here.
    if (!sport) return;
    buttonImage->SetSprite(sport->SportButtonSprite);
    text->SetText(SportCaption(sport->ShortName));
}

void SetSportButtonInfo::Describe(Type<SetSportButtonInfo>& type) {
    type.Base<SportButtonInfo>();
    type.Field("setToOtherSport", &SetSportButtonInfo::setToOtherSport);
}

}  // namespace game
