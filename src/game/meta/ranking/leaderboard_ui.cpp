/*
 * Keeps a pool of ranking rows under slotsParent and eases them to heights worked out from their
 * order there. Callers take rows through GetCompetitorSlot; each update then closes part of the
 * gap between a row and its place, while UpdatePositions closes all of it. DisableAll empties both
 * the parent and the pool.
 */
#include "game/meta/ranking/leaderboard_ui.h"

#include "game/meta/leagues/leagues_names_database.h"

namespace game {

void LeaderboardUI::Describe(Type<LeaderboardUI>& type) {
    type.Field("competitorUITemplate", &LeaderboardUI::competitorUITemplate).Required();
    type.Field("playerUITemplate", &LeaderboardUI::playerUITemplate).Required();
    type.Field("spacing", &LeaderboardUI::spacing);
    type.Field("speed", &LeaderboardUI::speed);
    type.Field("slotsParent", &LeaderboardUI::slotsParent).Required();
    type.Field("leagueMedalImage", &LeaderboardUI::leagueMedalImage);
    type.Field("leaderBoardGraphic", &LeaderboardUI::leaderBoardGraphic);
    type.Field("leaderboardTitleText", &LeaderboardUI::leaderboardTitleText);
    type.Field("changeTitleAndColor", &LeaderboardUI::changeTitleAndColor);
    type.Method("SetCurrentLeagueMedal", &LeaderboardUI::SetCurrentLeagueMedal);
    type.Method("UpdatePositions", &LeaderboardUI::UpdatePositions);
    type.Method("DisableAll", &LeaderboardUI::DisableAll);
}

Ref<CompetitorUI> LeaderboardUI::GetCompetitorSlot(Ref<CompetitorUI> rowTemplate) {
    for (const Ref<CompetitorUI> row : _competitorUis) {
        if (row->GetObject().ActiveSelf()) continue;
        // A reused row keeps the position it last had and glides from there.
        row->GetObject().SetActive(true);
        return row;
    }
    // A new row starts in its place, the last; it would otherwise glide there over the rows above it.
    const Ref<CompetitorUI> row = _competitorUis.emplace_back(Instantiate(rowTemplate, slotsParent));
    Transform& transform = row->GetTransform();
    Vec3 position = transform.LocalPosition();
    position.y = spacing * static_cast<float>(row->GetObject().SiblingIndex());
    transform.SetLocalPosition(position);
    return row;
}

void LeaderboardUI::DisableAll() {
    const SceneObject& slots = slotsParent->GetObject();
    // Goes backwards so that a removal cannot shift the children still to come. The pool is
    // cleared with them, or GetCompetitorSlot would look through destroyed rows.
    for (int i = slots.ChildCount() - 1; i >= 1; --i) slots.Child(i).Destroy();
    _competitorUis.clear();
}

void LeaderboardUI::MoveRows(float share) const {
    const SceneObject& slots = slotsParent->GetObject();
    for (int i = 1; i < slots.ChildCount(); ++i) {
        Transform& row = slots.Child(i).GetTransform();
        Vec3 position = row.LocalPosition();
        // With speed 15 and an update of 0.02 seconds the share is 0.3, so the row at index 2,
        // bound for 30 from 0, first moves to 9.
        position.y = Lerp(position.y, spacing * static_cast<float>(i), share);
        row.SetLocalPosition(position);
    }
}

void LeaderboardUI::SetCurrentLeagueMedal() const {
    const ContestLeague& league = LeaguesNamesDatabase::Instance()->CurrentLeague();
    leagueMedalImage->SetSprite(league.ImageMedal);
    leagueMedalImage->SetEnabled(static_cast<bool>(league.ImageMedal));
    // Describe does not require the two references used below, so they must be set wherever this
    // flag is on.
    if (!changeTitleAndColor) return;
    leaderBoardGraphic->SetColor(league.LeagueColorRibbon);
    leaderboardTitleText->SetText(league.Name);
}

}  // namespace game
