/*
 * Listens for the leaderboard's list, player index and disclaimer, and feeds the rows to a
 * recycling list. Opening first asks for a fresh list, then opens the window and starts the climb;
 * a new list or a close moves the scroller back to its starting place below the player. The waits
 * in the two tasks keep these jumps in order.
 */
#include "game/meta/world_ranking/word_wide_leaderboard_window.h"

#include "engine/tween/tweens.h"

namespace game {
namespace {

using Window = WordWideLeaderboardWindow;
using Entries = FakeLeaderboardManager::Entries;

constexpr int RowsAbovePlayer = 3;
constexpr float ClimbSeconds = 2;
constexpr float Bounce = 0.1f;
constexpr float BounceSeconds = 0.25f;

}  // namespace

void WordWideLeaderboardWindow::Describe(Type<WordWideLeaderboardWindow>& type) {
    type.Base<WindowBaseAnimated>();
    type.Field("entry", &Window::entry).Required();
    type.Field("disclaimerText", &Window::disclaimerText).Required();
    type.Field("cellViewSize", &Window::cellViewSize);
    type.Field("scroller", &Window::scroller).Required();
    type.Field("autoSrollStartPosition", &Window::autoSrollStartPosition);
}

void WordWideLeaderboardWindow::Initialize() {
    WindowBaseAnimated::Initialize();
    const Ref<EventManager> bus = EventManager::Instance();
    bus->RegisterForEvent<std::string>(events::OnTotalFakePlayersUpdated,
                                       {this, &Window::OnTotalPlayersUpdated});
    bus->RegisterForEvent<Entries>(events::OnWorldWideLeaderboardInfo, {this, &Window::UpdateLeaderboard});
    bus->RegisterForEvent<int>(events::PlayerIndexUpdated, {this, &Window::UpdatePlayerIndex});
    // From here the scroller asks this window for its row count, row height and views.
    scroller->SetSource(this);
}

void WordWideLeaderboardWindow::OnDestroy() {
    EventManager::UnRegisterForEvent<std::string>(events::OnTotalFakePlayersUpdated,
                                                  {this, &Window::OnTotalPlayersUpdated});
    EventManager::UnRegisterForEvent<Entries>(events::OnWorldWideLeaderboardInfo,
                                              {this, &Window::UpdateLeaderboard});
    EventManager::UnRegisterForEvent<int>(events::PlayerIndexUpdated, {this, &Window::UpdatePlayerIndex});
}

void WordWideLeaderboardWindow::Open() {
    // Must come before the base class opens the window, since the manager refuses to rebuild while
    // it is open.
    EventManager::Instance()->RaiseEvent(events::UpdateWorldWideLeaderboard);
    WindowBaseAnimated::Open();
    ClimbToPlayer().Start();
}

void WordWideLeaderboardWindow::Close() {
    WindowBaseAnimated::Close();
    // Puts the scroller back at the start of the climb, ready for an opening that brings no new
    // list. For player index 100 and the default offset that is row 125.
    RestBelowPlayer();
}

void WordWideLeaderboardWindow::UpdateLeaderboard(const Entries& entries) {
    _data = entries;
    scroller->ReloadData();
    RestNextFrame().Start();
}

Ref<SceneObject> WordWideLeaderboardWindow::RowView(RecyclingList& list, int row) {
    // Views are reused from row to row, so the name and all the contents are set again each time.
    const Ref<WorldLeaderboardEntry> view = list.TakeRowView(entry);
    view->GetObject().SetName(fmt::format("Cell {}", row));
    view->SetIInfo(_data->at(row));
    return view->GetObject();
}

Task WordWideLeaderboardWindow::RestNextFrame() {
    co_await NextFrame();
    RestBelowPlayer();
}

Task WordWideLeaderboardWindow::ClimbToPlayer() {
    // A list that arrived during Open rests the scroller after one frame. Waiting two lets that
    // jump happen first; otherwise it would cut into the climb.
    co_await Frames(2);
    // Aims a few rows above the player, so that the player's row is not the first one in view:
    // index 100 climbs to row 97.
    scroller->JumpToRow(_playerIndex - RowsAbovePlayer, ClimbSeconds, Ease::OutCubic,
                        {this, &Window::BouncePlayerRow});
}

void WordWideLeaderboardWindow::BouncePlayerRow() const {
    const Ref<SceneObject> view = scroller->ViewOfRow(_playerIndex);
    // The player's row may have no view, for example if it has been scrolled away by then.
    if (!view) return;
    tween::Kill(*view);
    // A bounce that was stopped midway would leave the row at an odd size, and the next one would
    // start from there.
    view->GetTransform().SetLocalScale(Vec3(1));
    tween::PunchScale(view->GetTransform(), Vec3(Bounce), BounceSeconds).Unscaled();
}

}  // namespace game
