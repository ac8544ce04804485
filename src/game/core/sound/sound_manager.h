#pragma once

#include "game/core/sound/stovel_sound_manger.h"

namespace game {

/// The game's sound manager. It adds the switch that mutes everything, kept in the saved file.
class SoundManager final : public StovelSoundManger {
public:
    static void Describe(Type<SoundManager>& type);

    /// Empty when the loaded scenes have none.
    static Ref<SoundManager> Instance();

    void applySoundSetting() const;
    void toggleSoundOnOff();

private:
    void OnStart() override;

    static inline RunLocal<Ref<SoundManager>> m_instance;

    bool isSoundOn = true;
};

/// Plays the gameplay music from its start until it is disabled.
class BackgroundSound final : public Component {
private:
    void OnStart() override;
    void OnDisable() override;
};

}  // namespace game
