#pragma once

#include "engine/canvas/scrolling/recycling_list.h"
#include "game/meta/world_ranking/world_leaderboard_entry.h"
#include "game/ui/windows/window_base_animated.h"

namespace game {

/// Shows the world's leaderboard. Each time that it opens, the list climbs to the player's row, which
/// bounces.
class WordWideLeaderboardWindow final : public WindowBaseAnimated, public RecyclingListSource {
public:
    static void Describe(Type<WordWideLeaderboardWindow>& type);

    void Initialize() override;
    void Open() override;
    void Close() override;

    void UpdateLeaderboard(const FakeLeaderboardManager::Entries& entries);
    void UpdatePlayerIndex(int playerIndex) { _playerIndex = playerIndex; }
    void OnTotalPlayersUpdated(const std::string& totalPlayers) const {
        disclaimerText->SetText(totalPlayers);
    }

    int RowCount() const override { return _data ? static_cast<int>(_data->size()) : 0; }
    float RowHeight() const override { return cellViewSize; }
    Ref<SceneObject> RowView(RecyclingList& list, int row) override;

private:
    void OnDestroy() override;

    void RestBelowPlayer() const { scroller->JumpToRow(_playerIndex + autoSrollStartPosition); }
    Task RestNextFrame();
    Task ClimbToPlayer();
    void BouncePlayerRow() const;

    Ref<WorldLeaderboardEntry> entry;
    Ref<RichText> disclaimerText;
    float cellViewSize = 36.4f;
    Ref<RecyclingList> scroller;
    int autoSrollStartPosition = 25;  ///< How many rows below the player the climb begins.

    FakeLeaderboardManager::Entries _data;
    int _playerIndex = 0;
};

}  // namespace game
