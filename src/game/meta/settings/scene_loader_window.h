#pragma once

#include "game/ui/windows/window_base.h"

namespace game {

/// Loads a scene behind a progress bar, with the game's time standing still. It stays up for at least
/// half a second, and takes one load at a time. However the load ends, the time scale is 1 afterwards.
class SceneLoaderWindow final : public WindowBase {
public:
    static void Describe(Type<SceneLoaderWindow>& type);

    void LoadSceneAsync(std::string_view scene, LoadSceneMode loadSceneMode = LoadSceneMode::Single);
    /// By build index.
    void LoadSceneAsync(int scene, LoadSceneMode loadSceneMode = LoadSceneMode::Single);

private:
    Task Follow(std::shared_ptr<SceneLoad> load);

    Ref<Slider> progressBar;

    TaskHandle _following;
};

}  // namespace game
