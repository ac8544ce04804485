/*
 * Keeps the tree of scene objects and searches it. Parents own their children and components
 * through unique pointers, so references to them survive when the lists grow. Changes to the tree
 * are reported to the World, which handles insertion, activity and deferred destruction. Attach
 * and Wake split the adding of a component in two, so that its fields can be set in between.
 */
#include "engine/scene/scene_object.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/runtime/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Visits components depth first until the visitor returns true.
template <class Visitor>
bool VisitTree(const SceneObject& object, Inactive inactive, const Visitor& visit) {
    for (const auto& component : object.Components()) {
        if (visit(*component)) return true;
    }
    for (const auto& child : object.Children()) {
        // Only children are tested, so the object a search starts from is covered even when
        // inactive. Skipping an inactive child skips all below it, which is why its own flag is
        // enough.
        const bool searched = inactive == Inactive::Include || child->ActiveSelf();
        if (searched && VisitTree(*child, inactive, visit)) return true;
    }
    return false;
}

SceneObject* SceneObjectOf(Object& object) {
    if (IsA<SceneObject>(object)) return static_cast<SceneObject*>(&object);
    if (IsA<Transform>(object)) return &static_cast<Transform&>(object).GetObject();
    auto* component = dynamic_cast<Component*>(&object);
    return component ? &component->GetObject() : nullptr;
}

}  // namespace

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Method("SetActive", &SceneObject::SetActive);
    type.Method("Destroy", &SceneObject::Destroy);
    type.Property("activeSelf", &SceneObject::ActiveSelf);
    type.Property("name", &SceneObject::Name, &SceneObject::SetName);
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    if (parent) object->_layer = parent->GetObject()._layer;
    return World::Current().Insert(std::move(object), parent);
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    // Parent() hides the scene's hidden object, so a path starts at the topmost visible object and
    // leaves out the scene's name.
    return Parent() ? _parent->Path() + '/' + _name : _name;
}

void SceneObject::SetLayerOfTree(Layer layer) {
    _layer = layer;
    for (const auto& child : _children) child->SetLayerOfTree(layer);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) World::Current().RefreshActivity(*this);
}

void SceneObject::Destroy() {
    if (IsTemplate()) throw std::logic_error(fmt::format("the template {} cannot be destroyed", Path()));
    World::Current().Doom(*this);
}

void SceneObject::KeepAcrossScenes() {
    _transform->SetParent(nullptr);
    World& world = World::Current();
    world.Move(*this, world.KeptObjects(), [] {});
}

std::string_view SceneObject::SceneName() const {
    // For an object in a scene, Top() is the hidden object that holds the scene, and its name
    // serves as the scene's.
    return IsTemplate() ? std::string_view() : Top()._name;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        // For "Panel/Title" the first child named "Panel" is searched for "Title". The search does
        // not go back to try a second "Panel" when that fails.
        return slash == path.npos ? child.get() : child->FindChild(path.substr(slash + 1));
    }
    return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        // The search is depth first, so a match deep under the first child wins over a direct
        // second child of the same name.
        if (child->_name == name) return *child;
        if (const auto found = child->FindDescendant(name)) return found;
    }
    return {};
}

bool SceneObject::IsWithin(const SceneObject& other) const {
    return this == &other || (_parent && _parent->IsWithin(other));
}

int SceneObject::SiblingIndex() const {
    // An object without a parent counts as first. The loop below has no lower bound and relies on
    // the parent's list holding this object, which Adopt and Detach keep true.
    if (!_parent) return 0;
    // From the back, where the short-lived ones are.
    int index = _parent->ChildCount() - 1;
    while (_parent->_children[index].get() != this) --index;
    return index;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    const auto from = _parent->_children.begin() + SiblingIndex();
    const auto to = _parent->_children.begin() + Clamp(index, 0, _parent->ChildCount() - 1);
    if (from == to) return;
    // Rotating shifts only the siblings between the two places. In A B C D, moving A to index 2
    // gives B C A D, and moving D to index 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    World::Current().NoteChange();
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type) {
    Component& component = Attach(type);
    Wake(component);
    return component;
}

void SceneObject::SendMessage(std::string_view method, const Value& argument) {
    if (TrySendMessage(method, argument)) return;
    Log::Error(fmt::format("{}: the message {} has no receiver", Path(), method));
}

bool SceneObject::TrySendMessage(std::string_view method, const Value& argument) {
    bool received = false;
    // The count is taken once, so components added by a receiver do not get this message, and
    // going by index stays valid when the list grows.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        const BoundMember bound = FindMember(Instance::Of(*_components[i]), method);
        // A field or property of that name does not count as a receiver.
        if (!bound || bound.member->kind != Member::Kind::Method) continue;
        received = true;
        bound.Invoke(argument);
    }
    return received;
}

SceneObject& SceneObject::Top() const {
    return _parent ? _parent->Top() : const_cast<SceneObject&>(*this);
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    // Links the child to its new owner only; refreshing activity is left to the caller.
    child->_parent = this;
    child->_transform->Invalidate();
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // Needs a parent. The pointer is moved out before its slot is erased, since erasing a slot
    // that still owned this object would destroy it in the middle of the call.
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    std::exchange(_parent, nullptr)->_children.erase(place);
    return self;
}

Component& SceneObject::Attach(const TypeInfo& type) {
    // The cast is unchecked, so `type` must describe a component class.
    std::unique_ptr<Component> component(static_cast<Component*>(type.Create().release()));
    // GetObject() goes through this pointer, so it works only from here on and not in the
    // component's constructor.
    component->_transform = _transform.get();
    component->_order = static_cast<std::int16_t>(type.order);
    return *_components.emplace_back(std::move(component));
}

void SceneObject::Wake(Component& component) {
    World& world = World::Current();
    world.NoteChange();
    world.Refresh(component);
}

ObjectId SceneObject::FindComponent(ObjectTest test) const {
    for (const auto& component : _components) {
        if (test(*component)) return component->Id();
    }
    return {};
}

ObjectId SceneObject::FindInChildren(ObjectTest test, Inactive inactive) const {
    ObjectId found;
    // Objects in a template may be switched off themselves, so a search there includes them
    // whatever the caller asked for.
    VisitTree(*this, IsTemplate() ? Inactive::Include : inactive, [&](const Component& component) {
        if (test(component)) found = component.Id();
        // Returning true stops the walk, so the first match in depth-first order is kept.
        return found != ObjectId();
    });
    return found;
}

ObjectId SceneObject::FindInParents(ObjectTest test) const {
    const ObjectId own = FindComponent(test);
    // The nearest match wins: this object's own components come before those of its ancestors.
    return own != ObjectId() || !_parent ? own : _parent->FindInParents(test);
}

std::vector<ObjectId> SceneObject::FindComponents(ObjectTest test) const {
    std::vector<ObjectId> found;
    for (const auto& component : _components) {
        if (test(*component)) found.push_back(component->Id());
    }
    return found;
}

std::vector<ObjectId> SceneObject::FindAllInChildren(ObjectTest test, Inactive inactive) const {
    std::vector<ObjectId> found;
    VisitTree(*this, IsTemplate() ? Inactive::Include : inactive, [&](const Component& component) {
        if (test(component)) found.push_back(component.Id());
        // Never stops the walk, so all matches are gathered.
        return false;
    });
    return found;
}

Object* FindRelated(Object& object, const std::function<bool(const Object&)>& test) {
    // The order of preference is the object itself, its scene object, the transform, then the
    // components in list order.
    if (test(object)) return &object;
    SceneObject* host = SceneObjectOf(object);
    if (!host) return nullptr;
    if (test(*host)) return host;
    if (test(host->GetTransform())) return &host->GetTransform();
    for (const auto& component : host->Components()) {
        if (test(*component)) return component.get();
    }
    return nullptr;
}

ObjectId detail::Instantiate(Object& original, Ref<Transform> parent, const Placement* placement) {
    const SceneObject* host = SceneObjectOf(original);
    if (!host) throw std::invalid_argument(fmt::format("{} is not part of a scene object", original.Path()));
    // Goes into Clone as the original's id and comes back as that of the matching part in the
    // copy, so instantiating a component yields the copy's component.
    ObjectId counterpart = original.Id();
    std::unique_ptr<SceneObject> copy = World::Clone(*host, counterpart);
    // Placement is set before Insert, so components are created at their final place. The copy has
    // no parent yet, so world values are converted to the future parent's space here: under an
    // unrotated, unscaled parent at x = 10, a world x of 12 becomes a local 2.
    if (placement) {
        Transform& transform = copy->GetTransform();
        transform.SetLocalPosition(parent ? parent->InverseTransformPoint(placement->position)
                                          : placement->position);
        // The conjugate of a unit quaternion is its inverse, so this removes the parent's
        // rotation. If both are turned 90 degrees about the same axis, the local rotation is none.
        transform.SetLocalRotation((parent ? glm::conjugate(parent->Rotation()) : NoRotation) *
                                   placement->rotation);
    }
    World::Current().Insert(std::move(copy), parent);
    return counterpart;
}

}  // namespace engine
