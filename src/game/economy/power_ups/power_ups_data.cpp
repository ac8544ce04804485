/*
 * Decides which power-up is offered next, and stores whether the feature has been unlocked and its
 * onboarding done. The asset owns the power-ups, and the lists it returns only refer to them.
 * `LastPowerUp` holds the latest regular choice, so that a random pick can avoid it.
 */
#include "game/economy/power_ups/power_ups_data.h"

#include "game/core/collections/random_picks.h"
#include "game/core/pools/object_pooler.h"
#include "game/economy/merging/mergeable_slot.h"

namespace game {
namespace {

constexpr std::string_view OnBoardingKey = "PowerUpsOnBoardingDone";
constexpr std::string_view UnlockedKey = "PowerUpsUnlocked";
constexpr int PooledOffers = 2;

}  // namespace

void PowerUpsData::Describe(Type<PowerUpsData>& type) {
    type.Field("ShowAtLevel", &PowerUpsData::ShowAtLevel);
    type.Field("DelayBetweenPowerUps", &PowerUpsData::DelayBetweenPowerUps);
    type.Field("DelayBetweenPowerUpsWhenActivated", &PowerUpsData::DelayBetweenPowerUpsWhenActivated);
    type.Field("DeactivateDelay", &PowerUpsData::DeactivateDelay);
    type.Field("_powerUps", &PowerUpsData::_powerUps).Required();
    type.Field("debugPowerUpActive", &PowerUpsData::debugPowerUpActive);
    type.Field("debugPowerUp", &PowerUpsData::debugPowerUp);
}

PowerUpsData::List PowerUpsData::GetAllPowerUps(PowerUpScene sceneFilter) const {
    List fitting;
    for (const auto& powerUp : _powerUps) {
        // A power-up whose own scene is `Both` passes only the filter `Both`, because any other
        // filter must equal its scene.
        if (powerUp->CanSpawnInScene(sceneFilter)) fitting.emplace_back(*powerUp);
    }
    return fitting;
}

void PowerUpsData::AddPowerUpsToObjectPooler() const {
    for (const auto& powerUp : _powerUps) {
        if (!powerUp->Template.HasTemplate()) continue;
        ObjectPooler::Instance()->AddPoolItem(powerUp->Template.TemplateObject(), PooledOffers);
    }
}

Ref<BoardPowerUpBase> PowerUpsData::GetRandomPowerUp(PowerUpScene sceneFilter,
                                                     Ref<BoardPowerUpBase> powerUp) {
    List fitting = GetAllPowerUps(sceneFilter);
    // The debug choice overrules the onboarding and the requested power-up, but not the scene
    // filter. It leaves `LastPowerUp` untouched, and yields nothing if no fitting power-up has
    // that class name.
    if (debugPowerUpActive) {
        std::erase_if(fitting, [this](auto other) { return other->GetType().name != debugPowerUp; });
        return fitting.empty() ? nullptr : fitting.front();
    }
    // Must stay ahead of the onboarding choice below, which ignores the filter and would offer the
    // teaching power-up in the gym.
    if (!OnBoardingDone() && sceneFilter == PowerUpScene::Gym) return {};
    if (powerUp && powerUp->CanSpawnInScene(sceneFilter)) return LastPowerUp = powerUp;
    // `at` throws on an empty list, so the onboarding needs at least one power-up in the data.
    if (!OnBoardingDone()) return LastPowerUp = _powerUps.at(0).get();
    if (fitting.empty()) return {};
    // The only one that fits comes again, or else it would never come at all.
    return LastPowerUp = fitting.size() == 1 ? fitting.front() : Extensions::PickRandom(fitting, LastPowerUp);
}

Ref<BoardPowerUpBase> PowerUpsData::GetRandomGymPowerUp() const {
    const List fitting = GetAllPowerUps(PowerUpScene::Gym);
    // Neither reads nor changes `LastPowerUp`, so this pick can repeat the last offer and has no
    // influence on the next one.
    return Extensions::PickRandom(fitting);
}

bool PowerUpsData::OnBoardingDone() const {
    return Stored().GetInt(OnBoardingKey) == 1;
}

void PowerUpsData::SetOnBoardingDone(bool done) {
    Stored().SetInt(OnBoardingKey, done ? 1 : 0);
}

bool PowerUpsData::UnlockedPowerUps() {
    // The presence of the key is enough; its value is not read. Once it is written, a lower level
    // on a later board cannot lock the feature again.
    if (Stored().HasKey(UnlockedKey)) return true;
    // With `ShowAtLevel` at 9, a last level of 8 keeps the feature locked and 9 opens it.
    if (MergeableSlot::LastLevelOnBoard() < ShowAtLevel) return false;
    Stored().SetInt(UnlockedKey, 1);
    return true;
}

}  // namespace game
