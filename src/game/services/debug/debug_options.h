#pragma once

#include "game/game.h"

namespace game {

/// The cheats and test switches of the debug panel, which lists them in this order. Each button reaches its
/// manager directly, so one whose manager is not in the scene fails with an error and changes nothing.
class DebugOptions final : public Component {
public:
    static void Describe(Type<DebugOptions>& type);

    /// With `--debug`: the options and their panel, for the rest of the run.
    static void OpenPanel();

    static constexpr int CurrencyCheat = 10'000'000;
    static constexpr float SuperSpeed = 100;

    int FPS() const;
    void SetFPS(int framesPerSecond);

    void ShowBanner();
    /// Logs "Interstitial closed" as an error once it is over, to stand out in the log.
    void ShowInterstitial();
    /// Logs "Succeed!" or "Failed!" as an error.
    void ShowRewardedAd();
    void ResourcesUnload();
    void IncrementCash();
    void IncrementGems();
    void EnableSuperSpeed();
    void MergeAllBoard();
    void FullBoard();
    void BuyFullBoard();

    // The steering of the race's character; 0, and not to be set, while there is none.
    float Sensitivity() const;
    void SetSensitivity(float value);
    float MaxInputSides() const;
    void SetMaxInputSides(float value);

    void LoadNextRace();
};

}  // namespace game
