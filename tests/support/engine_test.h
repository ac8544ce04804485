#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace engine {

/// A real runtime with the real content, `tests/` as a second content root, a fresh data folder and
/// no devices. Every type is registered, but no scene is loaded. The test fails on any logged error
/// that it does not take.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Runs after each start of the runtime: the place to add test types and files.
    virtual void OnStarted() {}
    void SetUp() override { Start(); }

    /// Quits in order and starts again on the same data folder, with whatever `setup` now says.
    void Restart();
    /// Stops without saving and starts again.
    void Kill();

    void Step(int frames = 1);
    /// Plays frames for so many seconds of real time.
    void Play(float seconds);
    /// Plays until the condition holds, and says whether it did within `seconds`.
    bool PlayUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Adds a content file such as "resources/Coin.yaml" to this runtime.
    static void AddFile(const std::string& path, std::string text);
    /// Adds the objects of a scene text to those that are loaded, and returns the first of them.
    Ref<SceneObject> Build(std::string sceneText);

    /// The component of the object whose path ends so, active or not.
    template <class T>
    static Ref<T> Get(std::string_view path) {
        return FindObject(path, Inactive::Include)->GetComponent<T>();
    }
    /// A component on a new object.
    template <class T>
    static Ref<T> Make() {
        return SceneObject::Create(std::string(ShortName<T>()))->AddComponent<T>();
    }

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    RuntimeSetup setup;
    std::unique_ptr<Runtime> runtime;
    /// What was logged below the level of an error.
    std::vector<std::string> logged;

private:
    void Start();

    std::vector<std::string> _errors;
    int _scenesBuilt = 0;
};

}  // namespace engine
