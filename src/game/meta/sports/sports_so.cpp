/*
 * Holds the list of sports and answers which one is selected, which are unlocked and how near the
 * next one is. The selected ID and the unlock keys live in the stored settings, while the
 * previously selected ID is kept in memory. The current sport is read through CurrentData, which
 * replaces an unknown stored ID and so may write. Every switch ends in SetSelectedDataID, which
 * also records the sport being left.
 */
#include "game/meta/sports/sports_so.h"

#include "game/core/numbers/math_utils.h"

#include "engine/animation/animator_controller.h"

#include "game/meta/characters/character_selection_data.h"

namespace game {
namespace {

// With another key here, a saved choice would no longer be found and the selection would fall back
// to RunnerID.
constexpr std::string_view CurrentSportKey = "CurrentSportsKey";

}  // namespace

void SportsData::Describe(Type<SportsData>& type) {
    type.Field("ID", &SportsData::ID).Required();
    type.Field("Name", &SportsData::Name);
    type.Field("ShortName", &SportsData::ShortName);
    type.Field("UnlockSprite", &SportsData::UnlockSprite);
    type.Field("UnlockSpriteBG", &SportsData::UnlockSpriteBG);
    type.Field("SportButtonSprite", &SportsData::SportButtonSprite);
    type.Field("UnlocksBeatingCheckpoint", &SportsData::UnlocksBeatingCheckpoint);
    type.Field("UnlocksAfterLegLevel", &SportsData::UnlocksAfterLegLevel);
    type.Field("LegLevelSportForUnlock", &SportsData::LegLevelSportForUnlock);
    type.Field("GoNowText", &SportsData::GoNowText);
    type.Field("NoKeepThisSportText", &SportsData::NoKeepThisSportText);
    type.Field("SwitchThisSportText", &SportsData::SwitchThisSportText);
    // These three are dereferenced without a null check, for example in GetBoardLegLast and in the
    // forwarding methods of SportsSO.
    type.Field("LegsData", &SportsData::LegsData).Required();
    type.Field("LegsBoardBaseLevelData", &SportsData::LegsBoardBaseLevelData).Required();
    type.Field("RaceLocations", &SportsData::RaceLocations).Required();
    type.Field("PlayerRuntimeAnimatorController", &SportsData::PlayerRuntimeAnimatorController);
    type.Field("NpcRuntimeAnimatorController", &SportsData::NpcRuntimeAnimatorController);
    type.Field("NPCLegID", &SportsData::NPCLegID);
    type.Field("NPCLegWearID", &SportsData::NPCLegWearID);
}

Ref<AnimatorController> SportsData::GetAnimatorController(bool isPlayer) const {
    // NPCs share one controller per sport. The player's is looked up on the character by this
    // sport's ID, so PlayerRuntimeAnimatorController is not read here.
    if (!isPlayer) return NpcRuntimeAnimatorController;
    return CharacterSelectionData::Instance()->GetCurrentCharacter().GetSportAnimatorController(ID);
}

void SportsSO::Describe(Type<SportsSO>& type) {
    type.Field("sportsData", &SportsSO::sportsData).Required();
    type.Property("SelectedDataID", &SportsSO::SelectedDataID, &SportsSO::SetSelectedDataID);
    type.Property("SportsUnlocked", &SportsSO::SportsUnlocked);
    type.Method("SwitchToNextSport", &SportsSO::SwitchToNextSport);
    type.Method("SwitchToPreviousSport", &SportsSO::SwitchToPreviousSport);
    type.Method("SetNewSportTo", &SportsSO::SetNewSportTo);
    type.Method("SetSportToRunner", &SportsSO::SetSportToRunner);
    type.Method("SetSportToSkate", &SportsSO::SetSportToSkate);
    type.Method("ShouldShowHomeWindow", &SportsSO::ShouldShowHomeWindow);
    type.Method("TriggerRaceCompleted", &SportsSO::TriggerRaceCompleted);
    type.Method("DisplayUIForGameOver", &SportsSO::DisplayUIForGameOver);
    type.Method("SpawnUnlockBag", &SportsSO::SpawnUnlockBag);
    type.Method("SpawnCurrentRaceFinishTemplate", &SportsSO::SpawnCurrentRaceFinishTemplate);
}

std::string SportsSO::SelectedDataID() const {
    return Stored().GetString(CurrentSportKey, RunnerID);
}

void SportsSO::SetSelectedDataID(std::string_view id) {
    // Must be read before the write below, or LastSport would give the new sport instead of the
    // one being left.
    _previousSelectedDataID = SelectedDataID();
    Stored().SetString(CurrentSportKey, id);
}

const SportsData& SportsSO::CurrentData() {
    if (const SportsData* selected = Item(SelectedDataID())) return *selected;
    // at() throws on an empty list, so front() is reached only when there is a sport. The unknown
    // ID becomes the previous one, for which LastSport then gives null.
    SetSelectedDataID(sportsData.at(0).ID);
    return sportsData.front();
}

const SportsData* SportsSO::Item(std::string_view sportID) const {
    const auto found = std::ranges::find(sportsData, sportID, &SportsData::ID);
    // The pointer leads into sportsData itself, so it holds only while that list is left
    // unchanged.
    return found == sportsData.end() ? nullptr : &*found;
}

const SportsData* SportsSO::GetOtherSport() {
    const std::string& current = CurrentData().ID;
    // Takes the first sport in list order that is not current. With A, B and C it gives B from A,
    // and A from both B and C.
    for (const SportsData& sport : sportsData) {
        if (sport.ID != current) return &sport;
    }
    Log::Info("There is no sport but " + current);
    return nullptr;
}

int SportsSO::SportsUnlocked() const {
    return static_cast<int>(std::ranges::count_if(sportsData, &SportsData::Unlocked));
}

const SportsData* SportsSO::GetUnlockDataForNextLockedSport(int& lastProgress, int& currentProgress) {
    // Set before the early return, so the caller gets zeros when every sport is unlocked.
    lastProgress = currentProgress = 0;
    const auto next = std::ranges::find(sportsData, false, &SportsData::Unlocked);
    if (next == sportsData.end()) return nullptr;

    // The stretch being measured starts at the checkpoint of the last unlocked sport in list
    // order, skipping those open from the start. With sports at 0, 5 and 12 and the second one
    // unlocked, it runs from 5 to 12; with only the first open, from 0 to 5.
    int from = 0;
    for (const SportsData& sport : sportsData) {
        if (sport.IsUnlockable() && sport.Unlocked()) from = sport.UnlocksBeatingCheckpoint;
    }
    const int to = next->UnlocksBeatingCheckpoint;
    // The position is taken from the current sport's locations, not from those of the sport to
    // unlock. The current share is passed before the last one, the reverse of this method's own
    // parameters.
    MathUtils::CalculateSharePercentages(RaceLocationsSO::GetLocationCheckpointsQty(from, to),
                                         CurrentData().RaceLocations->GetLocationCurrentCheckpoint(from, to),
                                         currentProgress, lastProgress);
    return &*next;
}

void SportsSO::SwitchToNextSport() {
    if (const SportsData* other = GetOtherSport()) SetSelectedDataID(other->ID);
}

void SportsSO::SwitchToPreviousSport() {
    // The switch records the sport being left, so calling this twice returns to where it began.
    if (const SportsData* last = LastSport()) SetSelectedDataID(last->ID);
}

void SportsSO::SetNewSportTo(std::string_view id) {
    const SportsData* sport = Item(id);
    // An unknown ID changes neither the unlock keys nor the selection.
    if (!sport) return;
    sport->Unlock();
    SetSelectedDataID(id);
}

}  // namespace game
