/*
 * Offers the debug panel a set of named properties and actions, each of which passes straight on
 * to an engine call or a game manager. OpenPanel creates the object that carries the component and
 * hands the component to the panel. No state is kept here, so the values shown are read from the
 * engine or from the race's character.
 */
#include "game/services/debug/debug_options.h"

#include "engine/canvas/atlas/artwork.h"
#include "engine/debug/debug_panel.h"
#include "game/economy/board/legs_merge_spawner.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/race/racers/race_character.h"
#include "game/running/runner/character.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/windows/window_manager.h"

namespace game {

void DebugOptions::Describe(Type<DebugOptions>& type) {
    type.Property("FPS", &DebugOptions::FPS, &DebugOptions::SetFPS);
    type.Method("ShowBanner", &DebugOptions::ShowBanner);
    type.Method("ShowInterstitial", &DebugOptions::ShowInterstitial);
    type.Method("ShowRewardedAd", &DebugOptions::ShowRewardedAd);
    type.Method("ResourcesUnload", &DebugOptions::ResourcesUnload);
    type.Method("IncrementCash", &DebugOptions::IncrementCash);
    type.Method("IncrementGems", &DebugOptions::IncrementGems);
    type.Method("EnableSuperSpeed", &DebugOptions::EnableSuperSpeed);
    type.Method("MergeAllBoard", &DebugOptions::MergeAllBoard);
    type.Method("FullBoard", &DebugOptions::FullBoard);
    type.Method("BuyFullBoard", &DebugOptions::BuyFullBoard);
    type.Property("Sensitivity", &DebugOptions::Sensitivity, &DebugOptions::SetSensitivity);
    type.Property("MaxInputSides", &DebugOptions::MaxInputSides, &DebugOptions::SetMaxInputSides);
    type.Method("LoadNextRace", &DebugOptions::LoadNextRace);
}

void DebugOptions::OpenPanel() {
    const Ref<SceneObject> holder = SceneObject::Create("DebugOptions");
    // LoadNextRace replaces the loaded scenes, which would otherwise take this object and its
    // options with them.
    holder->KeepAcrossScenes();
    DebugPanel::Open(*holder->AddComponent<DebugOptions>());
}

// This is the target and not the measured rate: with a target of 60 and a game that manages 40, it
// reads 60.
int DebugOptions::FPS() const {
    return Time::TargetFrameRate();
}

void DebugOptions::SetFPS(int framesPerSecond) {
    Time::SetTargetFrameRate(framesPerSecond);
}

void DebugOptions::ShowBanner() {
    AdsManager::Instance()->ShowBannerAd();
}

void DebugOptions::ShowInterstitial() {
    AdsManager::Instance()->ShowDisplayAd("Test", {this, [] { Log::Error("Interstitial closed"); }});
}

void DebugOptions::ShowRewardedAd() {
    // The success handler comes first and the failure handler second; swapped, the log would tell
    // the opposite outcome.
    AdsManager::Instance()->ShowRewardedAd({this, [] { Log::Error("Succeed!"); }},
                                           {this, [] { Log::Error("Failed!"); }}, "Test");
}

void DebugOptions::ResourcesUnload() {
    Artwork::Current().UnloadUnused();
}

void DebugOptions::IncrementCash() {
    // Adds to the balance and does not set it: three calls give 30,000,000 more.
    CurrencyController::Instance()->Add<Cash>(CurrencyCheat);
}

void DebugOptions::IncrementGems() {
    CurrencyController::Instance()->Add<Gems>(CurrencyCheat);
}

void DebugOptions::EnableSuperSpeed() {
    Character::Instance()->EnableSuperSpeed(SuperSpeed);
}

void DebugOptions::MergeAllBoard() {
    LegsMergeSpawner::Instance()->MergeAllOnBoard();
}

void DebugOptions::FullBoard() {
    LegsMergeSpawner::Instance()->FullBoard();
}

void DebugOptions::BuyFullBoard() {
    LegsMergeSpawner::Instance()->BuyFullBoard();
}

float DebugOptions::Sensitivity() const {
    // The limit is static, so it is the instance test that ties the value to a race: a limit of 5
    // reads as 5 with a character and as 0 without one.
    return RaceCharacter::Instance() ? RaceCharacter::MaxMovement() : 0;
}

void DebugOptions::SetSensitivity(float value) {
    // A value given while there is no character is dropped and not kept for the next race.
    if (RaceCharacter::Instance()) RaceCharacter::SetMaxMovement(value);
}

// Follows the same rule as Sensitivity, for the limit on sideways input.
float DebugOptions::MaxInputSides() const {
    return RaceCharacter::Instance() ? RaceCharacter::MaxInputX() : 0;
}

void DebugOptions::SetMaxInputSides(float value) {
    if (RaceCharacter::Instance()) RaceCharacter::SetMaxInputX(value);
}

void DebugOptions::LoadNextRace() {
    // Windows are closed first, while the current scene is still there; Single mode then puts the
    // race in place of what is loaded.
    WindowManager::CloseAllWindows();
    Scenes::Load("Race", LoadSceneMode::Single);
}

}  // namespace game
