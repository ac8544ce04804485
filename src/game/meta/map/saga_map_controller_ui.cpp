/*
 * Builds the list map from copies of an inactive node, fills them from the race data and scrolls
 * to the last playable track. While filling, playable tracks are announced in order, so the pop-up
 * ends up holding the last one. That same node is remembered; having one starts the payout, after
 * which it is asked to unlock.
 */
#include "game/meta/map/saga_map_controller_ui.h"

#include "game/meta/map/map_events.h"
#include "game/race/data/race_data_so.h"
#include "game/ui/screens/window_saga_map.h"
#include "game/ui/windows/window_manager.h"

namespace game {
namespace {

// Placeholder labels climb from the last playable track's level: after level 15 they read 35, 55,
// 75.
constexpr int LevelsPerPlaceholder = 20;
/// So many nodes are in sight without scrolling.
constexpr int NodesAtBottom = 2;

}  // namespace

void SagaMapControllerUI::Describe(Type<SagaMapControllerUI>& type) {
    type.Field("activeRace", &SagaMapControllerUI::activeRace).Required();
    type.Field("fakeLockedRaces", &SagaMapControllerUI::fakeLockedRaces);
    type.Field("scrollRect", &SagaMapControllerUI::scrollRect).Required();
    type.Method("UpdateFirstButton", &SagaMapControllerUI::UpdateFirstButton);
}

void SagaMapControllerUI::UpdateFirstButton() const {
    for (const Ref<SagaMapButtonUI> node : _mapButtons) node->UpdateState();
}

void SagaMapControllerUI::OnStart() {
    Populate();
    Refresh();
    // Runs on a repeat visit as well; Unlock then does nothing for a track that has had its
    // unlock.
    if (_raceUnlocked) RewardSequence().Start();
}

void SagaMapControllerUI::Populate() {
    for (int number = 1; number <= RaceDataSO::Instance()->Count() + fakeLockedRaces; ++number) {
        _mapButtons.push_back(Instantiate(activeRace, activeRace->GetTransform().Parent()));
        SceneObject& node = _mapButtons.back()->GetObject();
        node.SetName(fmt::format("Node{}", number));
        // Each new node goes in front of the earlier ones, so the first track ends up below all
        // the others.
        node.SetSiblingIndex(0);
        node.SetActive(true);
    }
}

void SagaMapControllerUI::Refresh() {
    const RaceDataSO& races = *RaceDataSO::Instance();
    const int count = static_cast<int>(_mapButtons.size());
    int legLevel = 0;
    int lastPlayable = 0;
    for (int i = 0; i < count; ++i) {
        SagaMapButtonUI& node = *_mapButtons[i];
        if (i >= races.Count()) {
            legLevel += LevelsPerPlaceholder;
            node.FakeLocked(SagaMapButtonUI::LegLabel(legLevel));
            continue;
        }
        const TrackData& track = races.Item(i);
        node.SetTrack(track, i + 1);
        if (track.Locked() || !track.PreviousRaceCompleted()) continue;

        _raceUnlocked = node;
        lastPlayable = i;
        legLevel = track.EntryLegLevel;
        if (i > 0) {
            node.Select();
        } else {
            // The first track sends its details directly, without switching its toggle on or
            // firing onButtonClicked.
            EventManager::Instance()->RaiseEvent<TrackRef>(events::UpdateTrackDetailsSagaMapPopup, track);
        }
    }
    // The content needs its final size before the scroll position is set. Zero is the bottom;
    // index 9 of 40 nodes gives 9 / 40 = 0.225, while indexes 0 and 1 give 0.
    RebuildLayout(scrollRect->GetObject());
    scrollRect->SetVerticalNormalizedPosition(
        lastPlayable < NodesAtBottom ? 0 : static_cast<float>(lastPlayable) / static_cast<float>(count));
}

Task SagaMapControllerUI::RewardSequence() {
    const Ref<WindowSagaMap> window = WindowManager::GetWindow<WindowSagaMap>();
    window->SetEnabled(false);
    window->onCupsRewarded.RemoveAllListeners();
    window->onCupsRewarded.AddListener({this, [this] { _raceUnlocked->Unlock(); }});

    co_await Seconds(SagaMapNode::PayoutDelay);
    window->RewardCups();
    co_await Seconds(SagaMapNode::SecondsAfterPayout);

    window->SetEnabled(true);
    for (std::size_t i = 0; i < _mapButtons.size(); ++i)
        EventManager::Instance()->RaiseEvent(events::OnRankingChanged);
}

}  // namespace game
