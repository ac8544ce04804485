// Scene objects.
//
// A scene owns the objects at its top, and an object owns its children and components. Destruction
// waits for the end of the frame, so nothing vanishes under running code. A template is a tree of
// objects outside every scene: it is never active and serves only to be copied.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/types/describe.h"

namespace engine {

class Component;

/// Whether a search also looks at objects that are inactive in the hierarchy.
enum class Inactive { Skip, Include };

class SceneObject final : public Object {
public:
    static void Describe(Type<SceneObject>& type);

    /// A new, empty and active object under `parent`, or at the top of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {});

    /// An object outside every scene; game code uses `Create`.
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down to this object, with slashes between them.
    std::string Path() const override;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }
    void SetLayerOfTree(Layer layer);

    Transform& GetTransform() { return *_transform; }
    const Transform& GetTransform() const { return *_transform; }

    bool ActiveSelf() const { return _activeSelf; }
    /// Active itself, under active ancestors only, in a loaded scene.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Components are created, enabled or disabled within the call.
    void SetActive(bool active);

    /// Destroys the object and all below it at the end of the frame.
    void Destroy();
    /// Moves the object to the top, out of its scene, to live until the game quits.
    void KeepAcrossScenes();
    bool IsTemplate() const { return !Top()._isScene; }
    /// Empty for a template and for an object that is kept across scenes.
    std::string_view SceneName() const;

    /// Empty at the top of a scene or a template.
    Ref<SceneObject> Parent() const { return _parent && !_parent->_isScene ? _parent : nullptr; }
    /// Good until a child is added, moved or destroyed; go by index where that can happen.
    std::span<const std::unique_ptr<SceneObject>> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    /// Follows a path of child names such as "Panel/Title".
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first object of that name anywhere below this one.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    /// Whether this is `other` or lies below it.
    bool IsWithin(const SceneObject& other) const;
    int SiblingIndex() const;
    /// An index beyond the ends means first or last.
    void SetSiblingIndex(int index);

    /// Good until a component is added or destroyed.
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// On an active object the component is created and enabled within the call.
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    /// `setUp` sets the component's fields before it is created, as content would.
    template <class T, class SetUp>
    Ref<T> AddComponent(SetUp&& setUp) {
        T& component = static_cast<T&>(Attach(TypeOf<T>()));
        setUp(component);
        Wake(component);
        return component;
    }
    Ref<Component> AddComponent(const TypeInfo& type);

    // `T` is a component class or an interface. The searches of children and parents include this
    // object, active or not, and a search in a template includes everything.
    template <class T>
    Ref<T> GetComponent() const {
        return Ref<T>::FromId(FindComponent(&IsA<T>));
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return Ref<T>::FromId(FindInChildren(&IsA<T>, inactive));
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return Ref<T>::FromId(FindInParents(&IsA<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return AsRefs<T>(FindComponents(&IsA<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return AsRefs<T>(FindAllInChildren(&IsA<T>, inactive));
    }

    /// Calls the method of that name on every component that has one, and logs an error if none has.
    void SendMessage(std::string_view method, const Value& argument = {});
    /// The same without the error; says whether any component had the method.
    bool TrySendMessage(std::string_view method, const Value& argument = {});

private:
    friend class ObjectBuilder;
    friend class Transform;
    friend class World;

    template <class T>
    static std::vector<Ref<T>> AsRefs(const std::vector<ObjectId>& ids) {
        std::vector<Ref<T>> refs(ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) refs[i] = Ref<T>::FromId(ids[i]);
        return refs;
    }

    SceneObject& Top() const;
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    Component& Attach(const TypeInfo& type);
    static void Wake(Component& component);

    ObjectId FindComponent(ObjectTest test) const;
    ObjectId FindInChildren(ObjectTest test, Inactive inactive) const;
    ObjectId FindInParents(ObjectTest test) const;
    std::vector<ObjectId> FindComponents(ObjectTest test) const;
    std::vector<ObjectId> FindAllInChildren(ObjectTest test, Inactive inactive) const;

    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isScene = false;  ///< The hidden object that holds a scene's objects.
    Layer _layer;
    /// The sum of its transform's own warps. Kept here, as the transform fills its cache lines.
    Vec3 _warped{0};
    std::unique_ptr<Transform> _transform = std::make_unique<Transform>(*this);
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;
};

namespace detail {

struct Placement {
    Vec3 position;
    Quat rotation;
};

ObjectId Instantiate(Object& original, Ref<Transform> parent, const Placement* placement);

}  // namespace detail

/// Copies a template or a live object, named with "(Clone)" after it, under `parent` or to the top
/// of the active scene, with the original's local placement. The copy is whole before any of its
/// components is created. Given a component or a transform, it returns that of the copy.
template <class T>
Ref<T> Instantiate(Ref<T> original, Ref<Transform> parent = {}) {
    return Ref<T>::FromId(detail::Instantiate(*original, parent, nullptr));
}

/// The same, at a place in the world.
template <class T>
Ref<T> Instantiate(Ref<T> original, Vec3 position, Quat rotation, Ref<Transform> parent = {}) {
    const detail::Placement placement{position, rotation};
    return Ref<T>::FromId(detail::Instantiate(*original, parent, &placement));
}

}  // namespace engine
