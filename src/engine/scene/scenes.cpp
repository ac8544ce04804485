/*
 * Queues scene loads and works them off one at a time, and searches the objects of the loaded
 * scenes. Load and LoadInBackground only append a request and hand back its shared state;
 * AdvanceLoads later takes requests from the front until one has to wait, which holds up those
 * behind it. A request is built, waits for permission, and is put in place, with its state telling
 * the asker how far it is. LoadNow skips the queue. The searches walk depth first from the scene
 * holders, a parent before its children.
 */
#include "engine/scene/scenes.h"

#include <deque>

#include "engine/content/object_builder.h"
#include "engine/content/project.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/world.h"
#include "engine/storage/stored_settings.h"

namespace engine {
namespace {

constexpr float ProgressWhenBuilt = 0.9f;

struct Request {
    std::string name;
    LoadSceneMode mode;
    bool inBackground;
    std::shared_ptr<SceneLoad> state = std::make_shared<SceneLoad>();
    // Empty until the scene is built, which is how Advance knows in a later frame that building is
    // behind it.
    std::unique_ptr<SceneObject> built;
};

// Appending to a deque leaves references to its elements valid, so a callback may ask for a load
// while Advance still holds the front request.
RunLocal<std::deque<Request>> requests;

void PutInPlace(std::unique_ptr<SceneObject> scene, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        World::Current().UnloadScenes();
        Stored().Flush();
    }
    World::Current().AddScene(std::move(scene));
}

/// Takes a request as far as it can go in this frame, and says whether it is done.
bool Advance(Request& request) {
    SceneLoad& state = *request.state;
    if (!request.built) {
        state.failed = !Guarded(nullptr, [&] { request.built = ObjectBuilder::BuildScene(request.name); });
        // A failed build counts as done: the request leaves the queue before the world has been
        // touched.
        if (state.failed) return true;
        state.progress = ProgressWhenBuilt;
        // Being left at the front of the queue puts off the placing to another AdvanceLoads call,
        // even when activation is allowed.
        if (request.inBackground) return false;
    }
    if (!state.allowActivation) return false;
    PutInPlace(std::move(request.built), request.mode);
    state.progress = 1;
    return true;
}

template <class Test>
Ref<SceneObject> FindIn(std::span<const std::unique_ptr<SceneObject>> objects, Inactive inactive,
                        const Test& test) {
    for (const auto& object : objects) {
        // This passes over the whole branch, so nothing below a switched-off object is looked at
        // either.
        if (inactive == Inactive::Skip && !object->ActiveSelf()) continue;
        if (test(*object)) return *object;
        if (const auto found = FindIn(object->Children(), inactive, test)) return found;
    }
    return {};
}

template <class Test>
Ref<SceneObject> FindInScenes(Inactive inactive, const Test& test) {
    for (const auto& scene : detail::SceneHolders()) {
        // Starts at the children, so a holder itself is never a result.
        if (const auto found = FindIn(scene->Children(), inactive, test)) return found;
    }
    return {};
}

}  // namespace

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name, LoadSceneMode mode) {
    return requests->emplace_back(Request{std::string(name), mode, false}).state;
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name, LoadSceneMode mode) {
    return requests->emplace_back(Request{std::string(name), mode, true}).state;
}

void Scenes::LoadNow(std::string_view name, LoadSceneMode mode) {
    PutInPlace(ObjectBuilder::BuildScene(name), mode);
}

void Scenes::AdvanceLoads() {
    // A load that the new scene asks for waits for the next frame.
    for (std::size_t left = requests->size(); left > 0 && Advance(requests->front()); --left) {
        requests->front().state->isDone = true;
        requests->pop_front();
    }
}

std::string_view Scenes::NameAt(int buildIndex) {
    const auto& scenes = Project::Current().scenes;
    return buildIndex >= 0 && buildIndex < std::ssize(scenes) ? scenes[buildIndex] : std::string_view();
}

std::string_view Scenes::ActiveName() {
    return World::Current().ActiveScene().Name();
}

int Scenes::ActiveIndex() {
    const auto& scenes = Project::Current().scenes;
    const auto found = std::ranges::find(scenes, ActiveName());
    return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

std::vector<Ref<SceneObject>> Scenes::TopObjects() {
    std::vector<Ref<SceneObject>> objects;
    for (const auto& scene : detail::SceneHolders()) {
        for (const auto& object : scene->Children()) objects.emplace_back(*object);
    }
    return objects;
}

std::uint64_t Scenes::HierarchyVersion() {
    return World::Current().Version();
}

std::span<const std::unique_ptr<SceneObject>> detail::SceneHolders() {
    return World::Current().SceneHolders();
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    return FindInScenes(Inactive::Skip, [&](const SceneObject& object) { return object.HasTag(tag); });
}

Ref<SceneObject> FindObject(std::string_view path, Inactive inactive) {
    return FindInScenes(inactive, [&](const SceneObject& object) { return PathEndsWith(object, path); });
}

// Matches from the last name upwards. For an object Hand below Arm, the path "Arm/Hand" loses
// "Hand", then the slash, and "Arm" is compared with the parent. The path "BigHand" leaves "Big",
// which has no slash at its end, so it does not match.
bool PathEndsWith(const SceneObject& object, std::string_view path) {
    if (!path.ends_with(object.Name())) return false;
    path.remove_suffix(object.Name().size());
    if (path.empty()) return true;
    return path.ends_with('/') && object.Parent() &&
           PathEndsWith(*object.Parent(), path.substr(0, path.size() - 1));
}

}  // namespace engine
