#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/node.h"
#include "engine/math/color.h"
#include "engine/types/type_info.h"

namespace engine {

class SceneObject;
class Transform;

/// Reads values from content, and knows which objects they can refer to. Everything here reports
/// broken content by throwing a `ContentError`.
class Loader {
public:
    /// For a data asset, which can refer only to resources.
    Loader() = default;
    /// For a component on `self`, written in the scene or template whose top is `top`.
    Loader(SceneObject& self, SceneObject& top) : _self(&self), _top(&top) {}

    /// Reads a value of any field type; see value_type.h.
    template <class T>
    void Read(T& value, const Node& node);
    template <class T>
    T Read(const Node& node) {
        T value{};
        Read(value, node);
        return value;
    }

    /// Reads one of several texts that each add to an instance, without asking for required fields.
    void ReadLayer(Instance instance, const Node& node);
    /// Reads an instance that has no other text.
    void ReadInstance(Instance instance, const Node& node);
    /// Reads the described fields alone: for a `ReadContent` that falls back on the usual form.
    void ReadFields(Instance instance, const Node& node);
    /// Fails when none of an instance's texts gives one of its required fields.
    static void CheckRequired(Instance instance, std::span<const Node* const> layers);

    /// The class that `ClassName: {fields}` or `ClassName` names, and the fields.
    static std::pair<const TypeInfo&, const Node&> SplitTyped(const Node& node);
    std::unique_ptr<Object> ReadObject(const Node& node, ObjectTest test, std::string_view wanted);
    static Color ReadColor(const Node& node);

    /// Finds what a reference names, or of an object the first part that passes the test:
    ///
    ///     .  ..  ../Label  /  /Top/Label   this object, its parent, the top of the file, and paths from them
    ///     Label  Panel/Label               the nearest object whose path ends so: below this object,
    ///                                      or else below its parent, and so on up
    ///     UI/Coin                          failing that, the template or data asset of that name
    ObjectId Resolve(const Node& node, const std::function<bool(const Object&)>& test,
                     std::string_view wanted);
    /// Finds a data asset by name, or makes the one that is written in place of the name.
    static ObjectId ResolveAsset(const Node& node, ObjectTest test, std::string_view wanted);

    /// The object whose component is being read; null in a data asset.
    SceneObject* Self() const { return _self; }

private:
    SceneObject* FollowPath(const Node& node) const;
    Object* FindNearest(const Node& node, const std::function<bool(const Object&)>& test) const;

    SceneObject* _self = nullptr;
    SceneObject* _top = nullptr;
    /// The texts being read as a record's main field: one that comes round again would never end.
    std::vector<std::pair<const Node*, const TypeInfo*>> _readAsMain;
};

}  // namespace engine
