/*
 * Turns content nodes into field values, objects and object ids. A type's own readContent or else
 * ReadFields takes a node apart, and each field's type reads its value through the same Loader, so
 * nested values recurse with the same scope. References are looked up among the scene objects
 * around _self, up to _top, and then in the ResourceStore. Required fields are checked apart from
 * the reading, because one layer may leave out what another gives.
 */
#include "engine/content/loader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/project.h"
#include "engine/content/resource_store.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

using Test = std::function<bool(const Object&)>;

/// The last field that fits, so that a class's own goes before its base's.
template <class Fits>
BoundMember FindField(Instance instance, const Fits& fits) {
    BoundMember found;
    ForEachMember(instance, [&](BoundMember bound) {
        if (bound.member->kind == Member::Kind::Field && fits(*bound.member)) found = bound;
    });
    return found;
}

[[noreturn]] void FailUnknownField(Instance instance, const Node& entry) {
    std::vector<std::string_view> names;
    ForEachMember(instance, [&](BoundMember bound) {
        if (bound.member->kind == Member::Kind::Field) names.push_back(bound.member->name);
    });
    entry.Fail(fmt::format("{} has no field '{}'; it has {}", instance.type->name, entry.key,
                           fmt::join(names, ", ")));
}

/// The shallowest object at or below `start`, outside `searched`, that the path names and that passes.
Object* SearchBelow(SceneObject& start, const SceneObject* searched, const Node& path, const Test& test) {
    std::vector<SceneObject*> level{&start};
    while (!level.empty()) {
        Object* found = nullptr;
        std::vector<SceneObject*> below;
        for (SceneObject* object : level) {
            if (Object* match = PathEndsWith(*object, path.text) ? FindRelated(*object, test) : nullptr) {
                // Only matches on the same level compete. Two children that both fit are an error,
                // while a child that fits hides a fitting grandchild.
                if (found)
                    path.Fail(fmt::format("'{}' could be {} or {}", path.text, found->Path(), match->Path()));
                found = match;
            }
            for (const auto& child : object->Children()) {
                if (child.get() != searched) below.push_back(child.get());
            }
        }
        // The level has to be finished before returning, or a second match on it would go
        // unnoticed.
        if (found) return found;
        level = std::move(below);
    }
    return nullptr;
}

}  // namespace

void Loader::ReadLayer(Instance instance, const Node& node) {
    if (instance.type->readContent) {
        instance.type->readContent(instance.address, node, *this);
    } else {
        ReadFields(instance, node);
    }
    // This runs after every layer, not once per instance: a component with a template text and a
    // scene text gets it twice, the first time with only the template's values.
    if (instance.type->afterLoad) instance.type->afterLoad(instance.address);
}

void Loader::ReadInstance(Instance instance, const Node& node) {
    ReadLayer(instance, node);
    CheckRequired(instance, std::array{&node});
}

void Loader::ReadFields(Instance instance, const Node& node) {
    const auto read = [this](BoundMember field, const Node& value) {
        // Passing this Loader on, not a new one, carries _self, _top and the _readAsMain guard
        // into nested values.
        field.member->type->read(field.Locate().address, value, *this);
    };
    if (node.IsScalar() || node.IsList()) {
        const BoundMember main = FindField(instance, [](const Member& member) { return member.isMain; });
        // A main field may have a main field of its own, which reads the same node again as
        // another type. If A's main field is a B and B's is an A, the third step meets the pair of
        // node and A again and fails instead of recursing without end.
        const std::pair reading{&node, instance.type};
        if (!main || std::ranges::find(_readAsMain, reading) != _readAsMain.end())
            node.Fail(fmt::format("expected the fields of {}", instance.type->name));
        _readAsMain.push_back(reading);
        try {
            read(main, node);
        } catch (...) {
            // The guard is unwound on failure too, so a caller that catches the error can go on
            // using this Loader.
            _readAsMain.pop_back();
            throw;
        }
        _readAsMain.pop_back();
        return;
    }
    // A null node comes here along with mappings; without entries it leaves the fields as they
    // were.
    for (const Node& entry : node.items) {
        const BoundMember field =
            FindField(instance, [&](const Member& member) { return member.name == entry.key; });
        if (!field) FailUnknownField(instance, entry);
        read(field, entry);
    }
}

void Loader::CheckRequired(Instance instance, std::span<const Node* const> layers) {
    // A field counts as given if at least one layer gives it. A mapping gives the keys whose
    // values are not null; a scalar or list gives the main field, or everything when the type
    // reads its content itself. `layers` must not be empty, since the failure is reported at the
    // last one.
    const BoundMember missing = FindField(instance, [&](const Member& member) {
        return member.isRequired && std::ranges::none_of(layers, [&](const Node* layer) {
                   if (!layer->IsMapping())
                       return !layer->IsNull() && (member.isMain || instance.type->readContent);
                   const Node* given = layer->Find(member.name);
                   return given && !given->IsNull();
               });
    });
    if (missing) layers.back()->Fail(fmt::format("{} needs '{}'", instance.type->name, missing.member->name));
}

std::pair<const TypeInfo&, const Node&> Loader::SplitTyped(const Node& node) {
    const bool hasFields = node.IsMapping() && node.items.size() == 1;
    if (!hasFields && !node.IsScalar()) node.Fail("expected `ClassName: {fields}` or `ClassName`");
    std::string_view name = hasFields ? node.items[0].key : node.text;
    if (name.starts_with('+')) name.remove_prefix(1);
    const TypeInfo* type = Runtime::Current().Types().Find(name);
    if (!type) node.Fail(fmt::format("unknown type '{}'", name));
    if (!type->create) node.Fail(fmt::format("{} is abstract", name));
    return {*type, hasFields ? node.items[0] : ResourceStore::Current().NothingAt(node)};
}

std::unique_ptr<Object> Loader::ReadObject(const Node& node, ObjectTest test, std::string_view wanted) {
    if (node.IsNull()) return nullptr;
    const auto [type, fields] = SplitTyped(node);
    std::unique_ptr<Object> object = type.Create();
    if (!test(*object)) node.Fail(fmt::format("{} is not a kind of {}", type.name, wanted));
    ReadInstance(Instance::Of(*object), fields);
    return object;
}

Color Loader::ReadColor(const Node& node) {
    if (node.IsList()) {
        std::array<float, 4> channels{0, 0, 0, 1};
        // Three numbers leave alpha at 1. Any other length is read as four, so a list of two or
        // five fails in AsFloats.
        node.AsFloats(std::span(channels).first(node.items.size() == 3 ? 3 : 4));
        return {channels[0], channels[1], channels[2], channels[3]};
    }
    const std::string_view text = node.AsText();
    const auto slash = text.find('/');
    const auto& palette = Project::Current().palette;
    // The palette goes before Color::Parse. "gold/0.5" looks up "gold" and takes 0.5 as alpha;
    // without a slash, substr yields the whole text.
    const auto named = palette.find(text.substr(0, slash));
    const auto color = named != palette.end() ? named->second : Color::Parse(text.substr(0, slash));
    if (!color) node.Fail(fmt::format("'{}' is neither in the palette nor a quoted \"#RRGGBB\"", text));
    if (slash == text.npos) return *color;
    // The copy keeps the file and line, so a bad alpha is reported where the colour stands.
    Node alpha = node;
    alpha.text = text.substr(slash + 1);
    return color->WithAlpha(alpha.AsFloat());
}

ObjectId Loader::Resolve(const Node& node, const Test& test, std::string_view wanted) {
    if (node.IsNull()) return {};
    const std::string& text = node.AsText();
    Object* found = nullptr;
    // A path from a fixed place has no fallback: if it leads nowhere, or to nothing that passes
    // the test, no resource is tried.
    if (_self && (text.starts_with('.') || text.starts_with('/'))) {
        found = FindRelated(*FollowPath(node), test);
    } else {
        if (_self) found = FindNearest(node, test);
        if (!found) found = ResourceStore::Current().LoadNear(node, test);
    }
    if (!found) node.Fail(fmt::format("'{}' names nothing with a {}", text, wanted));
    return found->Id();
}

ObjectId Loader::ResolveAsset(const Node& node, ObjectTest test, std::string_view wanted) {
    if (node.IsNull()) return {};
    ResourceStore& store = ResourceStore::Current();
    const Object* found = node.IsScalar() ? store.LoadNear(node, test) : &store.LoadInPlace(node, wanted);
    if (!found) node.Fail(fmt::format("there is no {} named '{}'", wanted, node.text));
    // LoadInPlace is not given the test, so an asset written in place is checked here.
    if (!test(*found)) node.Fail(fmt::format("expected a {}", wanted));
    return found->Id();
}

SceneObject* Loader::FollowPath(const Node& node) const {
    std::string_view path = node.text;
    SceneObject* object = path.starts_with('/') ? _top : _self;
    while (object && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The last step has no slash after it, hence the min. "../Label" loses 3 characters, then
        // all 5 that are left. In "/Panel/Label" the first step is empty and is skipped, as
        // `object` is _top already.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step == "..") {
            // Going up from _top gives null and ends in the failure below, so a path cannot leave
            // its own file's tree.
            object = object == _top ? nullptr : object->Parent().Get();
        } else if (!step.empty() && step != ".") {
            object = object->FindChild(step).Get();
        }
    }
    if (!object) node.Fail(fmt::format("there is no object at '{}'", node.text));
    return object;
}

Object* Loader::FindNearest(const Node& node, const Test& test) const {
    const SceneObject* searched = nullptr;
    // Each round moves up to the parent and skips the branch just searched. The loop ends once
    // _top itself has been searched, so _top must be _self or one of its ancestors.
    for (SceneObject* start = _self; searched != _top;
         searched = std::exchange(start, start->Parent().Get())) {
        if (Object* found = SearchBelow(*start, searched, node, test)) return found;
    }
    return nullptr;
}

}  // namespace engine
