/*
 * Builds trees of scene objects in two passes. The first creates objects, applies their own keys
 * and attaches components, but only queues the components' texts in _pending; ReadFields then
 * reads them, when every object that a reference may name exists. A template's text is applied
 * before the node that uses it, so later texts override earlier ones field by field. The queue
 * holds pointers to nodes and tops, which must stay valid until ReadFields is done.
 */
#include "engine/content/object_builder.h"

#include <fmt/core.h>

#include <set>

#include "engine/content/content_files.h"
#include "engine/content/resource_store.h"
#include "engine/runtime/runtime.h"

namespace engine {
namespace {

constexpr int DeepestHierarchy = 100;
constexpr int MostObjects = 200'000;

/// Lays copies of one object out in a row or a grid.
struct Repetition {
    static void Describe(Type<Repetition>& type) {
        type.Field("count", &Repetition::count).Main();
        type.Field("columns", &Repetition::columns);
        type.Field("step", &Repetition::step);
        type.Field("rowStep", &Repetition::rowStep);
    }

    // With 3 columns, index 7 is in row 2 at column 1, so it moves by one step and two rowSteps.
    // With no columns, all copies stand in a single row.
    Vec3 Offset(int index) const {
        const int row = columns > 0 ? index / columns : 0;
        return step * static_cast<float>(index - row * columns) + rowStep * static_cast<float>(row);
    }

    int count = 1;
    int columns = 0;
    Vec3 step{0};
    Vec3 rowStep{0};
};

// Replaces the first mark only, counting from 0: "Star{i}" gives Star0, Star1 and so on. Without a
// mark, all copies share one name.
std::string Numbered(std::string name, int index) {
    constexpr std::string_view Mark = "{i}";
    const auto mark = name.find(Mark);
    return mark == name.npos ? name : name.replace(mark, Mark.size(), std::to_string(index));
}

/// An object without a name takes the last part of its template's.
std::string NameOf(const Node& node) {
    const Node* from = node.Find("from");
    if (!from || node.Find("name")) return node.Get("name").AsText();
    // "UI/Coin" gives "Coin". Without a slash, rfind returns npos, and adding 1 wraps to 0, which
    // keeps the whole text.
    return from->AsText().substr(from->text.rfind('/') + 1);
}

}  // namespace

std::unique_ptr<SceneObject> ObjectBuilder::BuildScene(std::string_view name) {
    const Node& objects = ContentFiles::Current().Parsed(fmt::format("scenes/{}.yaml", name));
    // The holder is the parent of the scene's objects and also their top, so a reference that
    // begins with '/' starts from it.
    auto holder = std::make_unique<SceneObject>(std::string(name));
    ObjectBuilder builder;
    for (const Node& node : objects.AsList()) builder.AddChildren(*holder, node, *holder);
    builder.ReadFields();
    return holder;
}

// This only queues the texts of components; they get their fields when ReadFields runs on the same
// builder.
void ObjectBuilder::BuildTemplate(SceneObject& top, const Node& node) {
    Apply(top, node, top);
}

void ObjectBuilder::ReadFields() {
    for (const auto& [component, texts] : _pending) {
        const Instance instance = Instance::Of(*component);
        std::vector<const Node*> layers;
        for (const auto& [node, top] : texts) {
            // Each text keeps its own top. References in a template's text stay within that
            // template's object, while those in the text that overrides it can reach the
            // surrounding scene.
            Loader(component->GetObject(), *top).ReadLayer(instance, *node);
            layers.push_back(node);
        }
        Loader::CheckRequired(instance, layers);
    }
}

void ObjectBuilder::Apply(SceneObject& object, const Node& node, SceneObject& top) {
    // Templates and children both add to the depth: an object directly in a scene is at 1, and its
    // template is applied at 2.
    if (++_depth > DeepestHierarchy) node.Fail("this is nested too deeply; does a template contain itself?");
    if (const Node* from = node.Find("from"))
        Apply(object, ResourceStore::Current().TemplateText(*from), object);
    // Counted after the template and before this node's own keys, so the `components` list can
    // override only what the template brought. If the template leaves 2 components and an alias
    // key adds a third, only the first 2 are open to overriding.
    const std::size_t inherited = object.Components().size();
    for (const Node& entry : node.AsMapping()) ApplyKey(object, entry, top);
    if (const Node* components = node.Find("components"))
        ApplyComponents(object, *components, top, inherited);
    if (const Node* children = node.Find("children")) ApplyChildren(object, *children, top);
    --_depth;
}

void ObjectBuilder::ApplyKey(SceneObject& object, const Node& entry, SceneObject& top) {
    static const std::set<std::string_view> ReadElsewhere{"name",   "from",       "abstract",
                                                          "repeat", "components", "children"};
    const std::string& key = entry.key;
    Loader loader;
    if (key == "active") {
        object._activeSelf = entry.AsBool();
    } else if (key == "tag") {
        object.SetTag(entry.AsText());
    } else if (key == "layer") {
        object.SetLayerOfTree(loader.Read<Layer>(entry));
    } else if (key == "at") {
        object.GetTransform().SetLocalPosition(loader.Read<Vec3>(entry));
    } else if (key == "rotate") {
        object.GetTransform().SetLocalEulerAngles(loader.Read<Vec3>(entry));
    } else if (key == "scale") {
        object.GetTransform().SetLocalScale(loader.Read<Vec3>(entry));
    } else if (!ReadElsewhere.contains(key)) {
        const TypeInfo* type = Runtime::Current().Types().Find(key);
        // Only a type's alias works as a key; a class name that is not its alias belongs in
        // `components`.
        if (!type || type->alias != key) entry.Fail(fmt::format("a scene object has no key '{}'", key));
        const auto components = object.Components();
        const auto existing =
            std::ranges::find(components, type, [](const auto& c) { return &c->GetType(); });
        // An alias key adds its fields to the first component of exactly that type, and attaches
        // one only if there is none.
        AddFields(existing != components.end() ? **existing : AddComponent(object, *type, entry), entry, top);
    }
}

void ObjectBuilder::ApplyComponents(SceneObject& object, const Node& list, SceneObject& top,
                                    std::size_t inherited) {
    std::vector<Component*> overridable;
    for (const auto& component : object.Components().first(inherited)) overridable.push_back(component.get());

    for (const Node& node : list.AsList()) {
        const auto [type, fields] = Loader::SplitTyped(node);
        // A '+' asks for another component even if the template has one of that class.
        const bool isAddition = (node.IsScalar() ? node.text : fields.key).starts_with('+');
        const auto match = std::ranges::find(overridable, &type, [](Component* c) { return &c->GetType(); });
        if (isAddition || match == overridable.end()) {
            AddFields(AddComponent(object, type, node), fields, top);
        } else {
            AddFields(**match, fields, top);
            // Each inherited component is overridden at most once per list. If a template has two
            // of a class and the list names it three times, the first two entries override them in
            // order and the third adds a new one.
            overridable.erase(match);
        }
    }
}

void ObjectBuilder::ApplyChildren(SceneObject& object, const Node& list, SceneObject& top) {
    const int inherited = object.ChildCount();
    for (const Node& node : list.AsList()) {
        const std::string name = NameOf(node);
        const std::string_view first = std::string_view(name).substr(0, name.find('/'));
        const Ref<SceneObject> namesake = object.FindChild(first);
        // Children that this list added itself do not count as inherited, so two entries with the
        // same new name make two children instead of the second overriding the first.
        const bool isInherited = namesake && namesake->SiblingIndex() < inherited;
        // A plain name that is not inherited makes a new child. A name with a slash, such as
        // "Panel/Label", can only override, and fails if nothing is there.
        if (!isInherited && first == name) {
            AddChildren(object, node, top);
            continue;
        }
        const Ref<SceneObject> overridden = object.FindChild(name);
        if (!overridden) node.Fail(fmt::format("there is no '{}' to override", name));
        Apply(*overridden, node, top);
    }
}

void ObjectBuilder::AddChildren(SceneObject& parent, const Node& node, SceneObject& top) {
    const Node* repeat = node.Find("repeat");
    const Repetition repetition = repeat ? Loader().Read<Repetition>(*repeat) : Repetition();
    for (int i = 0; i < repetition.count; ++i) {
        // The limit covers everything this builder makes, not one repetition: two repeats of
        // 150,000 fail at object 200,001.
        if (++_objectCount > MostObjects) node.Fail("this makes too many objects");
        SceneObject& child = parent.Adopt(std::make_unique<SceneObject>(Numbered(NameOf(node), i)));
        // The parent's layer is set before Apply, so that a `layer` key in the child's template or
        // own text can still replace it.
        child.SetLayer(parent.GetLayer());
        Apply(child, node, top);
        // The offset comes after Apply, which would otherwise overwrite it with `at`. With `at` 10
        // and a step of 5 along x, copy 2 stands at 20.
        child.GetTransform().SetLocalPosition(child.GetTransform().LocalPosition() + repetition.Offset(i));
    }
}

Component& ObjectBuilder::AddComponent(SceneObject& object, const TypeInfo& type, const Node& node) {
    if (!type.Is("Component") || !type.create) node.Fail(fmt::format("{} is not a component", type.name));
    Component& component = object.Attach(type);
    // An index stays right while _pending grows. It has to be taken before the push, when the size
    // is still the new entry's place.
    _pendingIndex[&component] = _pending.size();
    _pending.push_back({&component});
    return component;
}

void ObjectBuilder::AddFields(Component& component, const Node& fields, SceneObject& top) {
    // Works only for a component that AddComponent has queued. The order of these calls is the
    // order of reading, so the last text wins.
    _pending[_pendingIndex.at(&component)].texts.push_back({&fields, &top});
}

}  // namespace engine
