/*
 * Keeps a ranking entry's data together with its two displays, the list row and the label over its
 * runner. Both constructors take a row from the LeaderboardUI, while the label comes and goes with
 * the runner.
 */
#include "game/meta/ranking/competitor.h"

#include "game/meta/ranking/leaderboard_ui.h"
#include "game/running/joggers/jog_competitor.h"
#include "game/ui/localization/localization_manager.h"

namespace game {

Competitor::Competitor(std::string name, bool isPlayer, int position, LeaderboardUI& leaderboardUI)
    : IsPlayer(isPlayer),
      Name(std::move(name)),
      Position(std::max(position, 1)),
      UI(leaderboardUI.GetCompetitorSlot()) {}

Competitor::Competitor(Ref<SceneObject> playerInstance, int position, LeaderboardUI& leaderboardUI,
                       bool isPlayer, std::string name, const Sprite& flagSprite)
    : IsPlayer(isPlayer),
      Instance(playerInstance),
      Name(name.empty() ? Localized(PlayerName) : std::move(name)),
      Position(std::max(position, 1)),
      WorldUI(playerInstance->GetComponent<CompetitorUI>()),
      UI(isPlayer ? leaderboardUI.GetPlayerSlot() : leaderboardUI.GetCompetitorSlot()) {
    Show(flagSprite);
}

// All three references change together, so HasInstance and Show never see a runner that has been
// given up.
void Competitor::SetReference(Ref<game::JogCompetitor> instance) {
    JogCompetitor = instance;
    Instance = instance ? &instance->GetObject() : nullptr;
    WorldUI = instance ? instance->GetComponent<CompetitorUI>() : nullptr;
}

void Competitor::Show(const Sprite& flag) const {
    // The label gets a localized ordinal and the flag; the row gets the bare number, such as "3",
    // and no flag.
    if (WorldUI) WorldUI->SetInfo(Name, LocalizedOrdinal(Position), flag);
    UI->SetInfo(Name, std::to_string(Position));
}

}  // namespace game
