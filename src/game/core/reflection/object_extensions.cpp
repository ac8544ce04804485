/*
 * Finds an object by its class name and reads one property of it through its type description. A
 * class, object or property that is not found gives an empty Value, which the header's template
 * turns into a default.
 */
#include "game/core/reflection/object_extensions.h"

namespace game {
namespace {

Ref<Object> FindSingleton(std::string_view dataType) {
    if (!Runtime::Current().Types().Find(dataType)) return {};
    if (const Ref<DataAsset> asset = Resources::Load<DataAsset>(dataType)) return asset;
    for (const Ref<Component> component : FindObjectsOfType<Component>()) {
        if (component->GetType().Is(dataType)) return component;
    }
    return {};
}

}  // namespace

Value Utility::ReadSingletonProperty(std::string_view dataType, std::string_view propertyName,
                                     std::string_view singletonInstancePropertyName) {
    // Every singleton base gives out its object under this one name.
    if (singletonInstancePropertyName != "Instance") return {};
    const Ref<Object> singleton = FindSingleton(dataType);
    const BoundMember property =
        singleton ? FindMember(Instance::Of(*singleton), propertyName) : BoundMember();
    // A method of that name counts as not found, so it is not run by what is meant as a read.
    return property && property.member->kind != Member::Kind::Method ? property.Get() : Value();
}

}  // namespace game
