#pragma once

#include "game/game.h"

namespace game {

/// A template by its resource name. Unlike a reference, it loads nothing until it is used.
class TemplateLoader {
public:
    static void Describe(Type<TemplateLoader>& type);

    /// Content gives the name alone, and it must exist.
    void ReadContent(const Node& node, Loader& loader);

    bool HasTemplate() const { return !templateName.empty(); }
    /// Empty when there is no such template.
    Ref<SceneObject> TemplateObject() const;
    /// The copy keeps the template's local placement. Empty when there is no such template.
    Ref<SceneObject> InstantiateTemplate(Ref<Transform> parent = {}) const;

    std::string templateName;

private:
    mutable Ref<SceneObject> _template;
};

}  // namespace game
