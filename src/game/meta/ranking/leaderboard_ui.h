#pragma once

#include "game/meta/ranking/competitor_ui.h"

namespace game {

/// The ranking list on the screen. It hands out rows and glides each to the place of its sibling index;
/// ordering them is up to the ranking. The first child of `slotsParent` is not a row.
class LeaderboardUI final : public Component {
public:
    static void Describe(Type<LeaderboardUI>& type);

    /// The first inactive row, whatever it was made from, or else a new one.
    Ref<CompetitorUI> GetCompetitorSlot(Ref<CompetitorUI> rowTemplate);
    Ref<CompetitorUI> GetCompetitorSlot() { return GetCompetitorSlot(competitorUITemplate); }
    Ref<CompetitorUI> GetPlayerSlot() { return GetCompetitorSlot(playerUITemplate); }

    /// Puts every row in its place at once.
    void UpdatePositions() const { MoveRows(1); }
    /// Destroys the rows.
    void DisableAll();
    /// Shows the league's medal and, with `changeTitleAndColor`, its name and colour.
    void SetCurrentLeagueMedal() const;

private:
    void OnUpdate() override { MoveRows(Time::Delta() * speed); }

    void MoveRows(float share) const;

    Ref<CompetitorUI> competitorUITemplate;
    Ref<CompetitorUI> playerUITemplate;
    float spacing = 15;
    float speed = 15;
    Ref<Transform> slotsParent;
    Ref<Image> leagueMedalImage;
    Ref<Graphic> leaderBoardGraphic;
    Ref<RichText> leaderboardTitleText;
    bool changeTitleAndColor = false;

    std::vector<Ref<CompetitorUI>> _competitorUis;
};

}  // namespace game
