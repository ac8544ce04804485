/*
 * Takes one offer at a time through its life: spawned by the timer or a bus event, then expired or
 * taken, then updated until it reports that it is finished. `_powerUp` is the slot that blocks
 * further offers, and `_activeCell` is set only while the offer lies on the board as a gift. The
 * static timers are shared by all spawners, so a countdown goes on where another one left it. The
 * bus holds handlers bound to this object, so `Clear` must run before it dies.
 */
#include "game/economy/power_ups/board_power_ups_spawner.h"

#include "game/core/diagnostics/debug_log.h"
#include "game/core/events/event_manager.h"
#include "game/economy/board/board_cell.h"
#include "game/economy/power_ups/power_ups_data.h"
#include "game/services/ads/ads_manager.h"

namespace game {
namespace {

PowerUpsData& Data() {
    return *PowerUpsData::Instance();
}

}  // namespace

BoardPowerUpsSpawner::BoardPowerUpsSpawner(std::vector<Ref<BoardCell>> gridCells, Ref<Transform> spawnPoint,
                                           PowerUpScene sceneFilter, bool spawnRandom)
    : _gridCells(std::move(gridCells)),
      _spawnPoint(spawnPoint),
      _sceneFilter(sceneFilter),
      _spawnRandom(spawnRandom),
      _powerUpSpawnDelay(Data().DelayBetweenPowerUps),
      _powerUpSpawnDelayWhenActivated(Data().DelayBetweenPowerUpsWhenActivated),
      _powerUpDeactivateDelay(Data().DeactivateDelay),
      _powerUps(Data().GetAllPowerUps(sceneFilter)) {
    // Zero means that no countdown was left behind, so a full delay starts. Any other value is the
    // remainder from an earlier spawner and is kept.
    if (*_timer == 0) *_timer = _powerUpSpawnDelay;
    Data().AddPowerUpsToObjectPooler();

    const Ref<EventManager> bus = EventManager::Instance();
    bus->RegisterForEvent(events::OnBoardPowerUpGiftClicked,
                          {this, &BoardPowerUpsSpawner::OnBoardPowerUpGiftClicked});
    for (const auto powerUp : _powerUps) {
        const std::string& trigger = powerUp->SpawnEventName;
        if (trigger.empty() || trigger == "None") continue;
        bus->RegisterForEvent(trigger, {this, [this, powerUp] { SpawnPowerUp(powerUp); }});
    }
}

void BoardPowerUpsSpawner::End() {
    // The handlers stay registered until `Clear`, so events can still arrive after this.
    // `SpawnPowerUp` checks the flag and turns them away.
    _ended = true;
    RemoveGift();
    const Ref<BoardPowerUpBase> powerUp = std::exchange(_powerUp, nullptr);
    if (!powerUp) return;
    // An offer that was not taken has no effect to stop, only a view to hide.
    if (powerUp->Active) powerUp->Deactivate();
    powerUp->DeactivateInstance();
}

void BoardPowerUpsSpawner::Clear() {
    // Resets the expiry clock but leaves `_timer` alone for the next spawner. The power-up itself
    // is the business of `End`.
    _activeCell = nullptr;
    *_activeCellTimer = 0;
    EventManager::UnRegisterForEvent(events::OnBoardPowerUpGiftClicked,
                                     {this, &BoardPowerUpsSpawner::OnBoardPowerUpGiftClicked});
    // Any lambda of an owner stands for all of them.
    for (const auto powerUp : _powerUps)
        EventManager::UnRegisterForEvent(powerUp->SpawnEventName, {this, [] {}});
}

void BoardPowerUpsSpawner::Update() {
    // The timers use unscaled time and would run on through a pause without this check.
    if (Time::Scale() == 0) return;
    TryTimedOffer();
    TryExpireOffer();
    if (!_powerUp) return;
    _powerUp->Update();
    // The slot is freed here, after the update, so a power-up that finishes at once when taken
    // still blocks new offers until this point.
    if (_powerUp->IsFinished) _powerUp = nullptr;
}

void BoardPowerUpsSpawner::TryTimedOffer() {
    // The countdown stands still while the slot is taken. With the defaults, a power-up that runs
    // for 60 seconds and sets a delay of 90 when taken is followed by a timed offer after 150
    // seconds at the earliest.
    if (_activeCell || _powerUp || !Data().UnlockedPowerUps()) return;
    _triggerTimer -= Time::UnscaledDelta();
    *_timer -= Time::UnscaledDelta();
    // The timer is wound up again before the attempt, so if the spawn is refused, say because no
    // video is ready, the next timed attempt comes a whole delay later.
    if (*_timer > 0) return;
    *_timer = _powerUpSpawnDelay;
    if (_spawnRandom || !Data().OnBoardingDone()) SpawnPowerUp();
}

void BoardPowerUpsSpawner::TryExpireOffer() {
    if (!_powerUp || _powerUp->Active || _powerUp->IsFinished || !Data().OnBoardingDone()) return;
    *_activeCellTimer += Time::UnscaledDelta();
    // With 10 seconds to stay, 4 seconds gone leave a fill of 0.6. The frame that passes the limit
    // hands on a value slightly below 0.
    _powerUp->UpdateRemainingTimePercent(1 - *_activeCellTimer / _powerUpDeactivateDelay);
    if (*_activeCellTimer <= _powerUpDeactivateDelay) return;
    *_activeCellTimer = 0;
    *_timer = _powerUpSpawnDelay;
    RemoveGift();
    std::exchange(_powerUp, nullptr)->DeactivateInstance();
}

void BoardPowerUpsSpawner::SpawnPowerUp(Ref<BoardPowerUpBase> powerUp) {
    if (_ended || _powerUp || !Data().UnlockedPowerUps()) return;
    const bool isOnBoarding = !Data().OnBoardingDone();
    // Only the timer brings offers during the onboarding; events are also held back for a while
    // after an earlier event or a take.
    if (powerUp && (isOnBoarding || _triggerTimer > 0)) return;
    if (!isOnBoarding && !AdsManager::RewardedVideoAvailable()) return;
    // Set before a cell or a power-up has been found, so an event that fails below still starts
    // the wait. The wait shrinks only in `TryTimedOffer`, that is, while nothing is on offer.
    if (powerUp) _triggerTimer = _powerUpSpawnDelay;

    const Ref<BoardCell> giftCell = _spawnPoint ? nullptr : FirstFreeCell(_gridCells);
    if (!_spawnPoint && !giftCell) return;
    _powerUp = Data().GetRandomPowerUp(_sceneFilter, powerUp);
    if (!_powerUp) {
        *_timer = _powerUpSpawnDelay;
        return;
    }
    _powerUp->PrepareOffer();
    _activeCell = giftCell;
    if (giftCell) {
        giftCell->SetItem(_powerUp->PoolName());
    } else {
        _powerUp->InstantiateClickablePowerUp(_spawnPoint);
    }
}

void BoardPowerUpsSpawner::OnBoardPowerUpGiftClicked() {
    // Ignores a repeated event, which would otherwise start the same power-up twice and reset the
    // timers.
    if (!_powerUp || _powerUp->Active || _powerUp->IsFinished) return;
    // The gift is taken out first so that its own cell can be the target. Next in line are the
    // first free cell and the cell of the lowest leg; without any cells, `Activate` receives null.
    Ref<BoardCell> target = RemoveGift();
    *_activeCellTimer = 0;
    *_timer = _triggerTimer = _powerUpSpawnDelayWhenActivated;
    DebugLog::Info("Activating " + std::string(_powerUp->GetType().name));
    if (!target) target = FirstFreeCell(_gridCells);
    if (!target) target = CellOfLowestLeg();
    _powerUp->Activate(target);
    // Comes after `Activate`, so the offer's view is still up while the effect starts.
    _powerUp->DeactivateInstance();
}

Ref<BoardCell> BoardPowerUpsSpawner::RemoveGift() {
    // The board may have been cleared meanwhile, and a leg put in the gift's place.
    if (_activeCell && !_activeCell->MergeData()) _activeCell->SetItem("");
    const Ref<BoardCell> cell = std::exchange(_activeCell, nullptr);
    return cell && !cell->HasLeg() ? cell : nullptr;
}

Ref<BoardCell> BoardPowerUpsSpawner::CellOfLowestLeg() const {
    // Cells without merge data rank as the highest level and lose to any leg of a lower one. With
    // levels 5, none and 3 the third cell wins, and on a tie the earlier cell does.
    const auto lowest = std::ranges::min_element(_gridCells, {}, [](Ref<BoardCell> cell) {
        return cell->MergeData() ? cell->MergeData()->Level : std::numeric_limits<int>::max();
    });
    return lowest == _gridCells.end() ? nullptr : *lowest;
}

}  // namespace game
