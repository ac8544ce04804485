/*
 * Fills the banner's ribbon, medal and upper-case name from the player's current league, at start
 * and on each Refresh.
 */
#include "game/meta/leagues/league_banner.h"

#include "engine/text/letter_case.h"
#include "game/meta/leagues/leagues_names_database.h"
#include "game/ui/localization/localization_manager.h"

namespace game {

void LeagueBanner::Describe(Type<LeagueBanner>& type) {
    type.Field("ribbonImage", &LeagueBanner::ribbonImage).Required();
    type.Field("medalImage", &LeagueBanner::medalImage).Required();
    type.Field("nameText", &LeagueBanner::nameText).Required();
    type.Method("Refresh", &LeagueBanner::Refresh);
}

void LeagueBanner::Refresh() const {
    // Asking for the league can promote the player and store the new index. One call serves all
    // three widgets, so they show the same league.
    const ContestLeague& league = LeaguesNamesDatabase::Instance()->CurrentLeague();
    ribbonImage->SetSprite(league.RibbonImage);
    medalImage->SetSprite(league.ImageMedal);
    nameText->SetText(ToUpper(Localized(league.Name)));
}

}  // namespace game
