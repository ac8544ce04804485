#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/node.h"
#include "engine/scene/component.h"

namespace engine {

/// Builds the objects of a scene or a template from their text, outside every scene; docs/content.md
/// has the format. All objects and components are made first and their fields read afterwards, so
/// that a reference can point anywhere.
class ObjectBuilder {
public:
    /// An object whose children are the scene's objects.
    static std::unique_ptr<SceneObject> BuildScene(std::string_view name);

    /// Gives `top` the children and components that `node` lists.
    void BuildTemplate(SceneObject& top, const Node& node);
    void ReadFields();

private:
    /// One text of a component's fields: its template's, or one that overrides that.
    struct FieldsText {
        const Node* node;
        SceneObject* top;
    };

    struct PendingComponent {
        Component* component;
        std::vector<FieldsText> texts;
    };

    void Apply(SceneObject& object, const Node& node, SceneObject& top);
    void ApplyKey(SceneObject& object, const Node& entry, SceneObject& top);
    void ApplyComponents(SceneObject& object, const Node& list, SceneObject& top, std::size_t inherited);
    void ApplyChildren(SceneObject& object, const Node& list, SceneObject& top);
    void AddChildren(SceneObject& parent, const Node& node, SceneObject& top);
    Component& AddComponent(SceneObject& object, const TypeInfo& type, const Node& node);
    void AddFields(Component& component, const Node& fields, SceneObject& top);

    std::vector<PendingComponent> _pending;
    std::map<const Component*, std::size_t> _pendingIndex;
    int _depth = 0;
    int _objectCount = 0;
};

}  // namespace engine
