/*
 * Builds a runtime over a new temporary folder and drives it frame by frame. Each start goes
 * through `Start`, which makes the runtime from `setup` as it then stands, so changes to `setup`
 * count from the next start. The log callback sorts messages into `_errors` and `logged`, and the
 * destructor fails the test if errors are left.
 */
#include "support/engine_test.h"

#include <cstdlib>

#include "engine/content/content_files.h"
#include "game/game_types.h"

namespace engine {

EngineTest::EngineTest() {
    std::string folder = std::filesystem::temp_directory_path() / "legwork-test-XXXXXX";
    // `mkdtemp` writes the folder's real name over the six X in place, so `folder` is a mutable
    // string.
    if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder");
    setup.dataFolder = folder;
    setup.contentRoots = {ProjectFolder() / "assets", ProjectFolder() / "tests"};
    setup.seed = 1;
    setup.log = [this](LogLevel level, std::string_view message) {
        (level == LogLevel::Error ? _errors : logged).emplace_back(message);
    };
}

EngineTest::~EngineTest() {
    // The runtime ends first, so that errors it logs on its way out are still counted. The folder
    // goes last.
    runtime.reset();
    EXPECT_THAT(_errors, testing::IsEmpty());
    std::filesystem::remove_all(setup.dataFolder);
}

void EngineTest::Start() {
    // Ends the old runtime before the new one is made; the assignment alone would have both alive
    // for a while.
    runtime.reset();
    runtime = std::make_unique<Runtime>(setup);
    game::RegisterGameTypes(runtime->Types());
    OnStarted();
}

void EngineTest::Restart() {
    runtime->Quit();
    Start();
}

void EngineTest::Kill() {
    Start();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Frame(FrameTime, false);
}

void EngineTest::Play(float seconds) {
    // Half a second is 0.5 * 60 = 30 frames.
    Step(RoundToInt(seconds / FrameTime));
}

bool EngineTest::PlayUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is asked before each frame, so one that already holds plays none.
    for (int frames = RoundToInt(seconds / FrameTime); frames > 0 && !condition(); --frames) Step();
    return condition();
}

void EngineTest::AddFile(const std::string& path, std::string text) {
    ContentFiles::Current().Add(path, std::move(text));
}

Ref<SceneObject> EngineTest::Build(std::string sceneText) {
    // A new name for each build (Built1, Built2) lets the search below tell its objects from those
    // of earlier builds.
    const std::string name = fmt::format("Built{}", ++_scenesBuilt);
    AddFile(fmt::format("scenes/{}.yaml", name), std::move(sceneText));
    Scenes::LoadNow(name, LoadSceneMode::Additive);
    for (const Ref<SceneObject> object : Scenes::TopObjects()) {
        if (object->SceneName() == name) return object;
    }
    // The scene text had no top object.
    return {};
}

}  // namespace engine
