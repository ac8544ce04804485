// Loading scenes, and searching those that are loaded.
//
// A load takes effect at the start of a later frame, in the order of asking. The new scene is built
// before the old one goes, so a load that fails is logged and changes nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

/// How far a load has got.
struct SceneLoad {
    /// 0 when asked for, 0.9 once the scene is built, 1 when it is in place.
    float progress = 0;
    /// Also true when it has failed.
    bool isDone = false;
    bool failed = false;
    /// While the asker keeps this false, a built scene waits, and so do the loads behind it.
    bool allowActivation = true;
};

class Scenes {
public:
    /// Loads at the start of the next frame.
    static std::shared_ptr<SceneLoad> Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Builds the scene in one frame while the old one plays on, and puts it in place in a later one.
    static std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name,
                                                       LoadSceneMode mode = LoadSceneMode::Single);
    /// For the start of the game and for tools, never from within a frame. Throws when it fails.
    static void LoadNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

    /// The scene at a build index, its place in `project.yaml`; empty when there is none.
    static std::string_view NameAt(int buildIndex);
    static std::string_view ActiveName();
    /// -1 for a scene that `project.yaml` does not list.
    static int ActiveIndex();

    /// The objects at the top of every scene, those kept across scenes first.
    static std::vector<Ref<SceneObject>> TopObjects();
    /// Changes whenever an object or component is added, moved, switched on or off, or destroyed.
    static std::uint64_t HierarchyVersion();

private:
    friend class Runtime;

    static void AdvanceLoads();
};

namespace detail {

/// The hidden objects that hold the scenes.
std::span<const std::unique_ptr<SceneObject>> SceneHolders();

}  // namespace detail

/// The first component of that class or interface in the loaded scenes. This walks them all.
template <class T>
Ref<T> FindObjectOfType(Inactive inactive = Inactive::Skip) {
    for (const auto& scene : detail::SceneHolders()) {
        if (const Ref<T> found = scene->GetComponentInChildren<T>(inactive)) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all;
    for (const auto& scene : detail::SceneHolders()) {
        for (const Ref<T> found : scene->GetComponentsInChildren<T>(inactive)) all.push_back(found);
    }
    return all;
}

/// The first active object with that tag.
Ref<SceneObject> FindWithTag(std::string_view tag);
/// The first object whose path ends with `path`, which may be a name alone.
Ref<SceneObject> FindObject(std::string_view path, Inactive inactive = Inactive::Skip);
/// Whether the object's name, or its names from some ancestor down, are `path`.
bool PathEndsWith(const SceneObject& object, std::string_view path);

}  // namespace engine
