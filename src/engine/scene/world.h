// Owns the loaded scenes and leads their components through life. For the engine's own use; the
// game goes through `SceneObject`, `Component` and `Scenes`.
//
// Any callback may add, move, activate or doom anything. Memory is freed only in `RunDestruction`,
// which is never called from a callback.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class World {
public:
    static World& Current();
    /// A copy of a tree, outside every scene. `counterpart` names something in the original going
    /// in, and the same thing in the copy coming out.
    static std::unique_ptr<SceneObject> Clone(const SceneObject& original, ObjectId& counterpart);

    World();

    /// The hidden objects that hold the scenes: the objects kept across scenes, then the loaded ones.
    std::span<const std::unique_ptr<SceneObject>> SceneHolders() const { return _scenes; }
    SceneObject& KeptObjects() const { return *_scenes[0]; }
    SceneObject& ActiveScene() const { return *_scenes[1]; }
    /// Brings the children of `holder` to life as a scene.
    void AddScene(std::unique_ptr<SceneObject> holder);
    /// Destroys the loaded scenes at once. The next one added is the active scene.
    void UnloadScenes();
    void DestroyEverything();
    /// Frees everything without telling any component.
    void Abandon();

    SceneObject& Insert(std::unique_ptr<SceneObject> object, Ref<Transform> parent);
    /// `beforeMoving` runs once the move is sure to happen.
    void Move(SceneObject& object, SceneObject& parent, const std::function<void()>& beforeMoving);
    void RefreshActivity(SceneObject& object);
    /// Creates, enables or disables a component as its own state and its object's call for.
    void Refresh(Component& component);
    void Doom(Object& objectOrComponent) { _doomed.emplace_back(objectOrComponent); }
    void DropStep(Component& component, Step step);

    void RunStarts();
    void RunStep(Step step);
    void RunDestruction();
    void TellPause(bool paused);
    void TellFocus(bool focused);
    void TellQuit();

    void NoteChange() { ++_version; }
    std::uint64_t Version() const { return _version; }

private:
    /// The components of one execution order that have a step, with holes where some have left.
    struct StepList {
        std::vector<Component*> components;
        bool hasHoles = false;
    };

    struct PendingStart {
        int order;
        std::uint64_t number;
        Ref<Component> component;

        bool operator<(const PendingStart& other) const {
            return std::tie(order, number) > std::tie(other.order, other.number);
        }
    };

    static std::unique_ptr<SceneObject> CloneStructure(const SceneObject& original);
    static void CloneFields(const SceneObject& original, SceneObject& copy);
    static void Unpair(const SceneObject& original);

    void SpreadActivity(SceneObject& object);
    void GatherActive(const SceneObject& object);
    void GatherEnding(SceneObject& object);
    /// Visits what was gathered from `first` on in execution order, and forgets it.
    template <class Visitor>
    void VisitGathered(std::size_t first, Visitor visit);
    template <class Visitor>
    void TellAll(Visitor tell);
    template <void (Component::*Method)()>
    void RunStepLists(Step step);

    void JoinSteps(Component& component);
    void LeaveStep(Component& component, Step step);
    void SetLive(Component& component, bool live);
    bool EndDoomed();
    void Free(Object& object);
    void DestroyScenesFrom(std::size_t first);

    std::vector<std::unique_ptr<SceneObject>> _scenes;
    std::array<std::map<int, StepList>, 3> _steps;
    std::priority_queue<PendingStart> _starts;
    std::uint64_t _startsQueued = 0;
    std::vector<Ref<Object>> _doomed;
    /// A stack shared by nested activations, so that none of them allocates.
    std::vector<Component*> _gathered;
    std::uint64_t _version = 1;
};

}  // namespace engine
