// The power-ups that work for a while.
#pragma once

#include "game/economy/power_ups/board_power_up_base.h"

namespace game {

class GameSpeedTapperAnchor;
class TimePowerUpController;

/// Runs for `time` real seconds, which a view in the scene counts down.
class BoardTimedPowerUpBase : public BoardPowerUpBase {
public:
    static void Describe(Type<BoardTimedPowerUpBase>& type);

    void Activate(Ref<BoardCell> cell) override;
    void Update() override;
    void Deactivate() override;

protected:
    /// The view of an earlier take, or a new one when there is none or it went with its scene.
    TimePowerUpController& View(const TemplateLoader& viewTemplate);

    float time = 60;
    Ref<TimePowerUpController> _powerUpController;

private:
    float _remainingTime = 0;
};

/// A hand that taps the gym's treadmill.
class AutoClickerPowerUp final : public BoardTimedPowerUpBase {
public:
    static void Describe(Type<AutoClickerPowerUp>& type);

    void Activate(Ref<BoardCell> cell) override;
    void Deactivate() override;

private:
    void SetTapping(bool tapping) const;

    TemplateLoader _handTemplate;
    Ref<GameSpeedTapperAnchor> _gameSpeedTapperAnchor;
};

/// Base of those whose view springs up beside the board. Their time stands still while the board is away.
class BoardMachinePowerUpBase : public BoardTimedPowerUpBase {
public:
    void Update() override;
    void Deactivate() override;

protected:
    TimePowerUpController& RaiseView(const TemplateLoader& viewTemplate);
};

/// A canon that keeps the board full.
class FullBoardPowerUp final : public BoardMachinePowerUpBase {
public:
    static void Describe(Type<FullBoardPowerUp>& type);

    void Activate(Ref<BoardCell> cell) override;
    void Deactivate() override;

private:
    TemplateLoader canonTemplate;
};

/// A magnet that merges every pair.
class MergeAllPowerUp final : public BoardMachinePowerUpBase {
public:
    static void Describe(Type<MergeAllPowerUp>& type);

    void Activate(Ref<BoardCell> cell) override;
    void Deactivate() override;

private:
    TemplateLoader magnetTemplate;
};

}  // namespace game
