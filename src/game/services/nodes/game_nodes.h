// The script nodes that act on the game as a whole.
#pragma once

#include "engine/audio/haptics.h"
#include "engine/script/script.h"
#include "game/game.h"

namespace game {

/// Loads a scene behind the loading window, and finishes at once: `GoTo: Gym`.
class InstructionSceneLoader final : public Instruction {
public:
    /// A build index, which content may also give as the scene's name.
    struct ScenePick {
        void ReadContent(const Node& node, Loader&);

        int index = 0;
    };

    static void Describe(Type<InstructionSceneLoader>& type);

    std::string Title() const override;
    Task Run(ScriptArgs) override;

private:
    ScenePick m_Scene;
    LoadSceneMode m_Mode = LoadSceneMode::Single;
    // Content may give these; every load is in the background, and none has start locations.
    bool m_Async = false;
    std::vector<std::string> m_SceneEntries;
};

/// Raises an idle upgrade by one level, for nothing.
class InstructionIncreaseLevel final : public Instruction {
public:
    static void Describe(Type<InstructionIncreaseLevel>& type);

    std::string Title() const override { return "Increase " + upgradeType + " level"; }
    Task Run(ScriptArgs) override;

private:
    std::string upgradeType;
};

class MyInstructionSetTimeScale final : public Instruction {
public:
    static void Describe(Type<MyInstructionSetTimeScale>& type);

    Task Run(ScriptArgs args) override;

private:
    NumberSource m_Scale = 1.0;
};

/// Plays a pattern, but not again within `minTimeBetweenVibrations` of real time.
class InstructionHaptic final : public Instruction {
public:
    static void Describe(Type<InstructionHaptic>& type);

    std::string Title() const override;
    Task Run(ScriptArgs) override;

private:
    HapticPattern vibration = HapticPattern::Default;
    float minTimeBetweenVibrations = 0;

    std::optional<double> lastTime;
};

}  // namespace game
