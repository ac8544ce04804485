/*
 * Lays out the world map's nodes, gives them their tracks and bosses, and plays the payout and
 * unlocks for newly opened tracks. The nodes are created first; the pass over the tracks then
 * finds the new races and the last open index, which the reward sequence and the starting position
 * use. The payout runs as a timed task, and the unlocks wait for the window's cups event. The leg
 * view goes to the pop-up's content over the event bus.
 */
#include "game/meta/map/saga_map_controller.h"

#include "engine/graphics/constraints/constraint.h"
#include "engine/input/drag_translate.h"
#include "game/core/diagnostics/debug_log.h"
#include "game/economy/legs/legs_selector.h"
#include "game/economy/merging/mergeable_legs.h"
#include "game/meta/map/map_events.h"
#include "game/meta/ranking/competitor_ui.h"
#include "game/meta/sports/sports_so.h"
#include "game/race/data/race_data_so.h"
#include "game/running/runner/character.h"
#include "game/ui/screens/window_saga_map.h"
#include "game/ui/windows/window_manager.h"

namespace game {
namespace {

/// How far the path swings to each side.
constexpr float Sway = 0.25f;

constexpr float MedalDelay = 0.5f;

}  // namespace

void SagaMapController::Describe(Type<SagaMapController>& type) {
    type.Field("activeRace", &SagaMapController::activeRace).Required();
    type.Field("initialRaceAnchor", &SagaMapController::initialRaceAnchor);
    type.Field("bossMaterial", &SagaMapController::bossMaterial);
    type.Field("bossScale", &SagaMapController::bossScale);
    type.Field("bossOffset", &SagaMapController::bossOffset);
    type.Field("spacing", &SagaMapController::spacing);
    type.Field("fakeLockedRaces", &SagaMapController::fakeLockedRaces);
    type.Field("BossRuntimeAnimatorController", &SagaMapController::BossRuntimeAnimatorController);
}

void SagaMapController::OnCreate() {
    Populate();
    SpawnTracks();
    if (!_newRaces.empty()) RewardSequence().Start();
    MoveToLastUnlocked();
    SendLegView();
}

void SagaMapController::Populate() {
    const Transform& first = activeRace->GetTransform();
    _mapButtons = {activeRace};
    for (int i = 1; i < RaceDataSO::Instance()->Count() + fakeLockedRaces; ++i) {
        Vec3 place = first.Position();
        place.z += spacing * static_cast<float>(i);
        // The sway follows the node's own z. With the first node at the origin and a spacing of
        // 1.125, the third stands at z 2.25 and x 0.25 * cos(2.25), about -0.16.
        place.x += Sway * std::cos(place.z);
        _mapButtons.push_back(Instantiate(activeRace, place, first.Rotation(), first.Parent()));
    }
    for (int i = 0; i < std::ssize(_mapButtons); ++i)
        _mapButtons[i]->GetObject().SetName(fmt::format("Node{}", i + 1));
}

void SagaMapController::SpawnTracks() {
    const RaceDataSO& races = *RaceDataSO::Instance();
    for (int i = 0; i < std::ssize(_mapButtons); ++i) {
        SagaMapButton& node = *_mapButtons[i];
        if (i >= races.Count()) {
            node.FakeLocked();
            continue;
        }
        const TrackData& track = races.Item(i);
        node.SetTrack(track, i + 1);
        if (track.IsBossRace()) PlaceBoss(node);

        // The first track never counts as newly opened; there is no node before it to show as the
        // finished race.
        if (i == 0 || track.Barred()) continue;
        _lastUnlocked = i;
        if (track.AlreadyUnlockedOnSagaMap()) continue;
        // SetTrack has just drawn it open, so the locked look is put back for the unlock to start
        // from.
        node.SetAsLocked();
        _newRaces.emplace_back(node);
        _raceFinished = _mapButtons[i - 1];
    }
}

// The node must have its track already. Sides alternate by boss, not by node: with the default
// offset the first stands at (1, 1, 0) and the second at (-1, 1, 0).
void SagaMapController::PlaceBoss(SagaMapButton& node) {
    SceneObject& boss = *node.TrackData()->BossTemplate.InstantiateTemplate(node.GetTransform());
    boss.GetTransform().SetLocalPosition(bossOffset * Vec3(_isLeft ? -1 : 1, 1, 1));
    boss.GetTransform().SetLocalEulerAngles({0, 180, 0});
    boss.GetTransform().SetLocalScale(Vec3(bossScale));
    _isLeft = !_isLeft;

    // Here it only stands and poses: what it has for racing goes.
    if (const auto follower = boss.GetComponentInChildren<PositionConstraint>())
        follower->GetObject().SetActive(false);
    if (const auto label = boss.GetComponent<CompetitorUI>()) label->SetActiveUI(false);
    if (const auto body = boss.GetComponent<Collider>()) body->DestroyComponent();

    const Ref<Animator> animator = boss.GetComponent<Character>()->Animator;
    const auto renderers = animator->GetObject().GetComponentsInChildren<MeshRenderer>();
    if (renderers.empty()) DebugLog::Error("Renderer not found on the object.");
    for (const Ref<MeshRenderer> renderer : renderers) ApplyBossMaterial(*renderer);
    PoseBoss(animator, node.TrackData()->LastPosition() == 1).Start();
}

void SagaMapController::ApplyBossMaterial(MeshRenderer& renderer) const {
    if (!bossMaterial) return DebugLog::Error("New Shader is not assigned.");
    // Each renderer owns a copy, so putting its old texture in leaves `bossMaterial` and the other
    // renderers unchanged.
    std::unique_ptr<Material> copy = bossMaterial->Copy();
    if (const Ref<Material> replaced = renderer.SharedMaterial())
        copy->SetMainTexture(replaced->MainTexture());
    renderer.SetOwnMaterial(std::move(copy));
}

Task SagaMapController::PoseBoss(Ref<Animator> animator, bool defeated) {
    co_await NextFrame();
    animator->SetController(BossRuntimeAnimatorController);
    if (!defeated) co_return;
    animator->SetBool("DEFEATED", true);
    animator->SetTrigger("DEFEATEDTRIGGER");
}

// Pays the cups after 1 second, shows the medal at 1.5 and gives control back at 4. It is started
// only when there are new races, which is also when `_raceFinished` is set.
Task SagaMapController::RewardSequence() {
    for (const Ref<SagaMapButton> node : _mapButtons) node->Enable(false);
    const Ref<WindowSagaMap> window = WindowManager::GetWindow<WindowSagaMap>();
    window->SetEnabled(false);
    // Drops listeners left by an earlier map, so that the payout starts only this map's unlocks.
    window->onCupsRewarded.RemoveAllListeners();
    window->onCupsRewarded.AddListener({this, &SagaMapController::UnlockNewRaces});
    _raceFinished->HideMedal();

    co_await Seconds(SagaMapNode::PayoutDelay);
    window->RewardCups();
    co_await Seconds(MedalDelay);
    _raceFinished->ShowMedal();
    co_await Seconds(SagaMapNode::SecondsAfterPayout - MedalDelay);

    window->SetEnabled(true);
    for (const Ref<SagaMapButton> node : _mapButtons) {
        // Placeholders stay off, because Enable also asks for a track.
        node->Enable(true);
        EventManager::Instance()->RaiseEvent(events::OnRankingChanged);
    }
}

void SagaMapController::UnlockNewRaces() const {
    for (const Ref<SagaMapButton> node : _newRaces) node->Unlock();
}

// The node before the last open one comes to where the first stood.
void SagaMapController::MoveToLastUnlocked() const {
    // With 5 as the last open index and a spacing of 1.125, the map moves back 4 * 1.125 = 4.5;
    // indexes 0 and 1 leave it in place.
    GetTransform().Translate(-axis::Forward * spacing * static_cast<float>(std::max(0, _lastUnlocked - 1)));
    if (const auto drag = GetComponent<DragTranslate>()) {
        drag->SetDefaultPosition(GetTransform().Position());
        drag->ResetPosition();
    }
}

void SagaMapController::SendLegView() {
    const Ref<SceneObject> leg = CurrentSport().LegsData->LegTemplate.InstantiateTemplate();
    // The leg is only looked at here, so its merging part goes before the view is handed over.
    leg->GetComponent<MergeableLegs>()->DestroyComponent();
    EventManager::Instance()->RaiseEvent<Ref<LegsSelector>>(events::UpdateLegsSagaMapPopup,
                                                            leg->GetComponentInChildren<LegsSelector>());
}

}  // namespace game
