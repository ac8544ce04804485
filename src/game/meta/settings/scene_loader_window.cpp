/*
 * Follows a background scene load frame by frame and decides when the new scene may activate. Both
 * LoadSceneAsync overloads end in Follow, whose handle also serves as the guard against a second
 * load: a request made while one runs is dropped.
 */
#include "game/meta/settings/scene_loader_window.h"

#include "engine/tasks/on_exit.h"

namespace game {
namespace {

constexpr double LeastShowingTime = 0.5;

}  // namespace

void SceneLoaderWindow::Describe(Type<SceneLoaderWindow>& type) {
    type.Base<WindowBase>();
    type.Field("progressBar", &SceneLoaderWindow::progressBar).Required();
}

void SceneLoaderWindow::LoadSceneAsync(std::string_view scene, LoadSceneMode loadSceneMode) {
    if (!_following.IsRunning()) _following = Follow(Scenes::LoadInBackground(scene, loadSceneMode)).Start();
}

void SceneLoaderWindow::LoadSceneAsync(int scene, LoadSceneMode loadSceneMode) {
    const std::string_view name = Scenes::NameAt(scene);
    if (name.empty()) return Log::Error(fmt::format("no scene has the build index {}", scene));
    LoadSceneAsync(name, loadSceneMode);
}

Task SceneLoaderWindow::Follow(std::shared_ptr<SceneLoad> load) {
    // Runs however the task ends, so a load cut short is neither held back for good nor leaves
    // time at 0.
    const OnExit letGo([load] {
        load->allowActivation = true;
        Time::SetScale(1);
    });
    const double start = Time::RealNow();
    Open();
    // The window goes with the old scene, so the new one waits until the window has had its time.
    while (!load->isDone) {
        Time::SetScale(0);
        // Real time is used because game time stands still. After 0.2 seconds shown is 0.4, so a
        // progress of 0.9 puts the bar at 0.36.
        const auto shown = static_cast<float>((Time::RealNow() - start) / LeastShowingTime);
        load->allowActivation = shown >= 1 || !IsOpen();
        progressBar->SetValue(load->progress * Clamp01(shown));
        co_await NextFrame();
    }
    if (IsOpen()) Close();
}

}  // namespace game
