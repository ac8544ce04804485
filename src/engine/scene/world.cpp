/*
 * Owns the scene trees and takes their components through creation, enabling, starting, the steps
 * and destruction. Changes to the hierarchy end in RefreshActivity, which gathers the components
 * of objects whose activity changed and hands them to Refresh and SetLive in their order. A
 * component that goes live for the first time waits in a queue until RunStarts puts it in the step
 * lists, which RunStep walks. Destruction comes in two stages: EndDoomed marks and tells the
 * components, and RunDestruction frees the objects once no more turn up. Callbacks may change the
 * hierarchy at any of these points, which shapes most of the loops here.
 */
#include "engine/scene/world.h"

#include <fmt/core.h>

#include "engine/runtime/log.h"
#include "engine/runtime/run_local.h"
#include "engine/tasks/task_scheduler.h"

namespace engine {
namespace {

RunLocal<World> world;

constexpr std::array AllSteps{Step::Physics, Step::Frame, Step::Late};

// Counted in places of a step list. At place 0, the component at 48 is asked for, and the
// transform of the one at 24, which was itself asked for 24 turns earlier.
constexpr std::size_t LookAhead = 24;

/// With many components, a step would spend its time waiting for memory. So each is asked for well
/// ahead of its turn, and once it is there, its transform. Objects of one size lie together (see
/// `Object::operator new`), and the fields that a step reads lie in the first cache line of each
/// transform.
void Prefetch(const Component* soon, const Component* later) {
    constexpr std::uintptr_t OwnFields = sizeof(Object);  // They may lie in the next cache line.
    __builtin_prefetch(later);
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(later) + OwnFields));
    // Either may be null where a component has left the list. Prefetching a bad address does no
    // harm, but finding the transform means using the component itself. The 1 asks for the memory
    // with writing in mind.
    if (soon) __builtin_prefetch(&soon->GetTransform(), 1);
}

}  // namespace

World& World::Current() {
    return *world;
}

World::World() {
    AddScene(std::make_unique<SceneObject>(""));
    AddScene(std::make_unique<SceneObject>(""));
}

// Cloning

std::unique_ptr<SceneObject> World::Clone(const SceneObject& original, ObjectId& counterpart) {
    std::unique_ptr<SceneObject> copy;
    try {
        // The whole tree is built and paired before any field is copied, so a field that refers to
        // a part further on can already find its counterpart.
        copy = CloneStructure(original);
        CloneFields(original, *copy);
    } catch (...) {
        // Pairs may exist for just a part of the tree when copying fails, and they must not
        // outlast this call.
        Unpair(original);
        throw;
    }
    // Has to come before Unpair, which takes away the pairs.
    counterpart = Cloner().Remap(counterpart);
    Unpair(original);
    copy->_name += "(Clone)";
    return copy;
}

std::unique_ptr<SceneObject> World::CloneStructure(const SceneObject& original) {
    auto copy = std::make_unique<SceneObject>(original._name);
    if (!original._tag.empty()) copy->_tag = original._tag;
    copy->_layer = original._layer;
    copy->_activeSelf = original._activeSelf;
    copy->_transform->_position = original._transform->_position;
    copy->_transform->_rotation = original._transform->_rotation;
    copy->_transform->_scale = original._transform->_scale;
    Cloner::Pair(original, *copy);
    Cloner::Pair(*original._transform, *copy->_transform);

    copy->_components.reserve(original._components.size());
    for (const auto& component : original._components)
        Cloner::Pair(*component, copy->Attach(*component->_type));
    copy->_children.reserve(original._children.size());
    for (const auto& child : original._children) copy->Adopt(CloneStructure(*child));
    return copy;
}

void World::CloneFields(const SceneObject& original, SceneObject& copy) {
    for (std::size_t i = 0; i < original._components.size(); ++i) {
        const Component& from = *original._components[i];
        // Casting to void* gives the address of the complete object, whichever base the pointer is
        // to. Index i matches in both trees because CloneStructure attached everything in the
        // original's order.
        Cloner().CopyFields(*from._type, dynamic_cast<void*>(copy._components[i].get()),
                            dynamic_cast<const void*>(&from));
    }
    for (std::size_t i = 0; i < original._children.size(); ++i) {
        CloneFields(*original._children[i], *copy._children[i]);
    }
}

void World::Unpair(const SceneObject& original) {
    Cloner::Unpair(original);
    Cloner::Unpair(*original._transform);
    for (const auto& component : original._components) Cloner::Unpair(*component);
    for (const auto& child : original._children) Unpair(*child);
}

// The hierarchy

void World::AddScene(std::unique_ptr<SceneObject> holder) {
    // The nameless scene that stands in while none is loaded gives way.
    if (_scenes.size() == 2 && ActiveScene()._name.empty() && ActiveScene()._children.empty())
        _scenes.pop_back();
    // Must be set before the refresh: an object without a parent counts as active only when it is
    // a scene.
    holder->_isScene = true;
    RefreshActivity(*_scenes.emplace_back(std::move(holder)));
}

void World::UnloadScenes() {
    DestroyScenesFrom(1);
}

void World::DestroyEverything() {
    DestroyScenesFrom(0);
}

void World::DestroyScenesFrom(std::size_t first) {
    for (std::size_t i = first; i < _scenes.size(); ++i) Doom(*_scenes[i]);
    RunDestruction();
    // Free leaves scene holders alone, so they go here, after their components have been told.
    _scenes.resize(first);
    while (_scenes.size() < 2) AddScene(std::make_unique<SceneObject>(""));
}

void World::Abandon() {
    // The step lists hold bare pointers, so they are emptied before the components go. This way
    // skips EndDoomed, and with it the OnDisable and OnDestroy calls made there.
    _steps = {};
    _scenes.clear();
}

SceneObject& World::Insert(std::unique_ptr<SceneObject> object, Ref<Transform> parent) {
    SceneObject& inserted = (parent ? parent->GetObject() : ActiveScene()).Adopt(std::move(object));
    RefreshActivity(inserted);
    return inserted;
}

void World::Move(SceneObject& object, SceneObject& parent, const std::function<void()>& beforeMoving) {
    if (object._ending || object._parent == &parent) return;
    // Moving an object under something within itself would cut the branch off and close it into a
    // ring.
    if (object.IsTemplate() || parent.IsTemplate() || parent.IsWithin(object)) {
        throw std::invalid_argument(fmt::format("{} cannot be moved under {}", object.Path(), parent.Path()));
    }
    beforeMoving();
    parent.Adopt(object.Detach());
    // Goes by index because a callback may attach components and so reallocate the list.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        Guarded(component, [&] { component.OnParentChanged(); });
    }
    RefreshActivity(object);
}

// Activity

template <class Visitor>
void World::VisitGathered(std::size_t first, Visitor visit) {
    // The gathered list serves as a stack. Each caller remembers where its part starts, and a
    // callback that gathers again works beyond this part and cuts the list back to its own start.
    // The list may be reallocated meanwhile, so the visits go by index.
    const std::size_t last = _gathered.size();
    // An insertion sort: stable, without allocation, and quick because few are out of place.
    for (std::size_t i = first + 1; i < last; ++i) {
        // Only a strictly smaller order moves forward: 5, 1, 5 becomes 1, 5, 5 with the two fives
        // in the order they were gathered.
        for (std::size_t j = i; j > first && _gathered[j]->_order < _gathered[j - 1]->_order; --j) {
            std::swap(_gathered[j], _gathered[j - 1]);
        }
    }
    for (std::size_t i = first; i < last; ++i) visit(*_gathered[i]);
    _gathered.resize(first);
}

void World::RefreshActivity(SceneObject& object) {
    NoteChange();
    const std::size_t first = _gathered.size();
    SpreadActivity(object);
    VisitGathered(first, [this](Component& component) { Refresh(component); });
}

void World::SpreadActivity(SceneObject& object) {
    const bool active =
        object._activeSelf && (object._parent ? object._parent->_activeInHierarchy : object._isScene);
    // When the object's state stays the same, nothing below it can change, so the walk ends here.
    if (std::exchange(object._activeInHierarchy, active) == active) return;
    for (const auto& component : object._components) _gathered.push_back(component.get());
    for (const auto& child : object._children) SpreadActivity(*child);
}

void World::Refresh(Component& component) {
    // OnCreate may switch its own object or component and so lead back here. That inner call
    // returns, and the outer one settles the final state once OnCreate is over.
    if (component._destroyed || component._beingCreated) return;
    if (!component._created) {
        // Creation waits for the object to become active but does not ask whether the component is
        // enabled, so a disabled one gets OnCreate too.
        if (!component.GetObject()._activeInHierarchy) return;
        component._created = true;
        component._beingCreated = true;
        Guarded(component, [&] { component.OnCreate(); });
        component._beingCreated = false;
    }
    SetLive(component, component._enabled && component.GetObject()._activeInHierarchy);
}

void World::SetLive(Component& component, bool live) {
    if (component._live == live) return;
    // Set before the callbacks, so that a nested call for the same state ends at the check above.
    component._live = live;
    if (!live) {
        // Off the lists first, so a component gets no step after it has been told that it is
        // disabled.
        for (const Step step : AllSteps) LeaveStep(component, step);
        Guarded(component, [&] { component.OnDisable(); });
        return;
    }
    if (component._started) {
        JoinSteps(component);
    } else if (!component._startQueued) {
        // Switching off and on again before RunStarts must not queue it twice. The running number
        // tells components of equal order apart by when they were queued.
        component._startQueued = true;
        _starts.push({component._order, _startsQueued++, component});
    }
    Guarded(component, [&] { component.OnEnable(); });
}

// Steps

void World::RunStarts() {
    // Components that an OnStart brings to life are started in this same call.
    while (!_starts.empty()) {
        Component* component = _starts.top().component.Get();
        _starts.pop();
        if (!component) continue;
        component->_startQueued = false;
        // Switched off while waiting. With the queued flag cleared, SetLive queues it again the
        // next time it goes live.
        if (!component->_live) continue;
        // Set before OnStart, so a component that switches itself off and on in there rejoins the
        // steps instead of starting twice.
        component->_started = true;
        JoinSteps(*component);
        Guarded(component, [&] { component->OnStart(); });
    }
}

void World::JoinSteps(Component& component) {
    for (std::size_t step = 0; step < _steps.size(); ++step) {
        // A place is an index into the list or one of two marks. Only NotListed lets the component
        // in: an index means it is there already, and NeverListed keeps it out for good.
        if (component._stepPlaces[step] != Component::NotListed) continue;
        auto& components = _steps[step][component._order].components;
        component._stepPlaces[step] = static_cast<std::uint32_t>(components.size());
        components.push_back(&component);
    }
}

void World::LeaveStep(Component& component, Step step) {
    std::uint32_t& place = component._stepPlaces[static_cast<int>(step)];
    // Both marks lie above the real places, so this one check covers them.
    if (place >= Component::NeverListed) return;
    StepList& list = _steps[static_cast<int>(step)][component._order];
    // The slot is emptied, not erased, because a pass may be walking this list by index and
    // erasing would shift the rest.
    list.components[std::exchange(place, Component::NotListed)] = nullptr;
    list.hasHoles = true;
}

void World::DropStep(Component& component, Step step) {
    LeaveStep(component, step);
    component._stepPlaces[static_cast<int>(step)] = Component::NeverListed;
}

template <void (Component::*Method)()>
void World::RunStepLists(Step step) {
    for (auto& [order, list] : _steps[static_cast<int>(step)]) {
        if (std::exchange(list.hasHoles, false)) {
            // Closing the gaps moves the components, so their places are renumbered: in A, null,
            // B, the place of B goes from 2 to 1.
            std::erase(list.components, nullptr);
            std::uint32_t place = 0;
            for (Component* component : list.components)
                component->_stepPlaces[static_cast<int>(step)] = place++;
        }
        // Those that join during the pass wait for the next one.
        for (std::size_t i = 0, count = list.components.size(); i < count; ++i) {
            if (i + 2 * LookAhead < count)
                Prefetch(list.components[i + LookAhead], list.components[i + 2 * LookAhead]);
            Component* component = list.components[i];
            // A component that ran earlier in this pass may have made this one leave.
            if (!component) continue;
            try {
                (component->*Method)();
            } catch (...) {
                Log::CurrentException(component);
            }
        }
    }
}

void World::RunStep(Step step) {
    switch (step) {
        case Step::Physics: return RunStepLists<&Component::OnPhysicsStep>(step);
        case Step::Frame: return RunStepLists<&Component::OnUpdate>(step);
        case Step::Late: return RunStepLists<&Component::OnLateUpdate>(step);
    }
}

// Pause, focus and quit

void World::GatherActive(const SceneObject& object) {
    // Nothing below an inactive object is active. Of an active one all components are gathered,
    // the disabled ones too.
    if (!object._activeInHierarchy) return;
    for (const auto& component : object._components) _gathered.push_back(component.get());
    for (const auto& child : object._children) GatherActive(*child);
}

template <class Visitor>
void World::TellAll(Visitor tell) {
    const std::size_t first = _gathered.size();
    for (const auto& scene : _scenes) GatherActive(*scene);
    VisitGathered(first, [&](Component& component) { Guarded(component, [&] { tell(component); }); });
}

void World::TellPause(bool paused) {
    TellAll([&](Component& component) { component.OnPause(paused); });
}

void World::TellFocus(bool focused) {
    TellAll([&](Component& component) { component.OnFocus(focused); });
}

void World::TellQuit() {
    TellAll([](Component& component) { component.OnQuit(); });
}

// Destruction

void World::RunDestruction() {
    if (_doomed.empty()) return;
    // Whatever the callbacks or the tasks' destructors doom, or add to something doomed, goes too.
    EndDoomed();
    do {
        // Runs at least once, even if the first pass found nothing, and again until a pass finds
        // no component that is newly ending.
        TaskScheduler::Current().StopOrphans();
    } while (EndDoomed());

    for (const Ref<Object> doomed : _doomed) {
        // Freeing an object takes its whole branch along, so a doomed child of a doomed parent may
        // be gone when its turn comes.
        if (doomed) Free(*doomed);
    }
    _doomed.clear();
    NoteChange();
}

bool World::EndDoomed() {
    const std::size_t first = _gathered.size();
    for (const Ref<Object> doomed : _doomed) {
        if (!doomed) continue;
        if (IsA<SceneObject>(*doomed)) {
            // Doomed objects are walked again on each pass to find what was added to them since.
            // The ending mark makes sure a component is gathered only once.
            GatherEnding(static_cast<SceneObject&>(*doomed));
        } else if (!std::exchange(doomed->_ending, true)) {
            _gathered.push_back(static_cast<Component*>(doomed.Get()));
        }
    }
    const bool foundAny = _gathered.size() > first;
    VisitGathered(first, [this](Component& component) {
        // From here on Refresh turns the component away, so no callback can bring it back to life.
        // A live one gets OnDisable before OnDestroy, and one that was never created gets neither.
        component._destroyed = true;
        SetLive(component, false);
        if (component._created) Guarded(component, [&] { component.OnDestroy(); });
    });
    return foundAny;
}

void World::GatherEnding(SceneObject& object) {
    // Also makes Move leave the object where it is.
    object._ending = true;
    object._transform->_ending = true;
    for (const auto& component : object._components) {
        if (!std::exchange(component->_ending, true)) _gathered.push_back(component.get());
    }
    for (const auto& child : object._children) GatherEnding(*child);
}

void World::Free(Object& object) {
    if (!IsA<SceneObject>(object)) {
        auto& siblings = static_cast<Component&>(object).GetObject()._components;
        std::erase_if(siblings, [&](const auto& component) { return component.get() == &object; });
    } else if (auto& sceneObject = static_cast<SceneObject&>(object); !sceneObject._isScene) {
        // Detach hands over ownership, and dropping the result destroys the object with everything
        // below it.
        sceneObject.Detach();
    }
}

}  // namespace engine
