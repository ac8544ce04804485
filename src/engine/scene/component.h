// Components, and their life.
//
// A scene or a copy is built whole, with all fields set, before any of its components is created.
// Then each one in turn is created and enabled, those with a lower `ExecutionOrder` first. On an
// inactive object this waits for its first activation; a disabled component is created all the same.
// It starts before its first frame. At the end it is disabled and destroyed, again in order, while
// everything that goes with it is still whole. An error in any step is logged and ends only that step.
#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/scene_object.h"

namespace engine {

enum class Step { Physics, Frame, Late };

class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    /// A class hides this with its own to be created, started, stepped and destroyed earlier or later.
    static constexpr int ExecutionOrder = 0;

    /// Not yet in a constructor.
    SceneObject& GetObject() const { return _transform->GetObject(); }
    Transform& GetTransform() const { return *_transform; }
    std::string Path() const override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` until `OnDisable`.
    bool IsActiveAndEnabled() const { return _live; }
    /// Destroys this component alone at the end of the frame.
    void DestroyComponent();

    template <class T>
    Ref<T> GetComponent() const {
        return GetObject().GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return GetObject().GetComponentInChildren<T>(inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return GetObject().GetComponentInParent<T>();
    }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

    // These reach every created component on an active object.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    /// The object itself was given another parent. Also reaches a component that is not yet created.
    virtual void OnParentChanged() {}

private:
    friend class SceneObject;
    friend class World;

    // Not overriding a step takes the component off that step's list, which is why no override can
    // call these.
    virtual void OnPhysicsStep();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    static constexpr std::uint32_t NotListed = ~0u;
    static constexpr std::uint32_t NeverListed = NotListed - 1;

    bool _enabled = true;
    bool _created : 1 = false;
    bool _beingCreated : 1 = false;
    bool _live : 1 = false;
    bool _startQueued : 1 = false;
    bool _started : 1 = false;
    bool _destroyed : 1 = false;
    std::int16_t _order = 0;
    /// The object's, which leads to the object; a step that moves many objects goes straight to it.
    Transform* _transform = nullptr;
    std::array<std::uint32_t, 3> _stepPlaces{NotListed, NotListed, NotListed};
};

}  // namespace engine
