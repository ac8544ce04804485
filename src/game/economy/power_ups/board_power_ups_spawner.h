#pragma once

#include "game/economy/power_ups/board_power_up_base.h"

namespace game {

namespace events {
/// The scene raises this when the player has taken the offer, after its video if it needed one.
inline constexpr std::string_view OnBoardPowerUpGiftClicked = "PowerUps/OnBoardPowerUpGiftClicked";
}  // namespace events

/// Offers power-ups for the board or the gym, which owns it, one at a time: as a clickable offer at the
/// spawn point or, without one, as a gift in a free cell. An offer comes on a power-up's trigger event,
/// and on a timer during the onboarding or with `spawnRandom`. Its timers count real time.
class BoardPowerUpsSpawner final : public Object {
public:
    BoardPowerUpsSpawner(std::vector<Ref<BoardCell>> gridCells, Ref<Transform> spawnPoint,
                         PowerUpScene sceneFilter, bool spawnRandom);

    /// For the owner to call every frame.
    void Update();
    /// Without a power-up, the data picks one. Refused while another is on offer or running.
    void SpawnPowerUp(Ref<BoardPowerUpBase> powerUp = {});
    void OnBoardPowerUpGiftClicked();
    /// Ends the power-up that is running or on offer, and refuses all further ones.
    void End();
    /// For the owner to call when it is destroyed.
    void Clear();

private:
    void TryTimedOffer();
    void TryExpireOffer();
    /// Takes the gift out of its cell, and returns that cell.
    Ref<BoardCell> RemoveGift();
    Ref<BoardCell> CellOfLowestLeg() const;

    /// They carry over between the board and the gym, and from scene to scene.
    static inline RunLocal<float> _activeCellTimer;
    static inline RunLocal<float> _timer;

    std::vector<Ref<BoardCell>> _gridCells;
    Ref<Transform> _spawnPoint;
    PowerUpScene _sceneFilter;
    bool _spawnRandom;
    float _powerUpSpawnDelay;
    float _powerUpSpawnDelayWhenActivated;
    float _powerUpDeactivateDelay;

    std::vector<Ref<BoardPowerUpBase>> _powerUps;
    Ref<BoardPowerUpBase> _powerUp;  ///< On offer or running.
    Ref<BoardCell> _activeCell;
    bool _ended = false;
    float _triggerTimer = 0;  ///< Trigger events are refused while it is above 0.
};

}  // namespace game
