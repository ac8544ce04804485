/*
 * Checks a template's name when content is read, and loads the template itself only on use.
 */
#include "game/core/singletons/template_loader.h"

namespace game {

void TemplateLoader::Describe(Type<TemplateLoader>& type) {
    type.Field("templateName", &TemplateLoader::templateName).Main();
}

// Starts from a blank value, so an object cached under an earlier name is dropped too. An empty
// name passes and means no template.
void TemplateLoader::ReadContent(const Node& node, Loader& loader) {
    *this = {};
    loader.ReadFields({this, &TypeOf<TemplateLoader>()}, node);
    if (HasTemplate() && !Resources::Exists(templateName)) {
        node.Fail(fmt::format("there is no template named '{}'", templateName));
    }
}

Ref<SceneObject> TemplateLoader::TemplateObject() const {
    // A load that finds nothing leaves the cache empty, so the next call tries again.
    // InstantiateTemplate neither reads nor fills this cache.
    if (!_template) _template = Resources::Load<SceneObject>(templateName);
    return _template;
}

Ref<SceneObject> TemplateLoader::InstantiateTemplate(Ref<Transform> parent) const {
    const Ref<SceneObject> original = Resources::Load<SceneObject>(templateName);
    return original ? Instantiate(original, parent) : nullptr;
}

}  // namespace game
