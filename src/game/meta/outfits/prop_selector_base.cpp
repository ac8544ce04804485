/*
 * Turns part names into indexes into `objects`, then hides all parts and shows the chosen ones.
 * Both ways of choosing end in the index version of Enable.
 */
#include "game/meta/outfits/prop_selector_base.h"

namespace game {

namespace {

// The characters are taken as unsigned because std::tolower is undefined for negative values other
// than EOF.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void PropSelectorBase::Describe(Type<PropSelectorBase>& type) {
    type.Field("objects", &PropSelectorBase::objects);
    type.Field("debugSpawnIndex", &PropSelectorBase::debugSpawnIndex);
    type.Method("SetIndex", &PropSelectorBase::SetIndex);
}

void PropSelectorBase::AfterLoad() {
    // A list that was filled in wins; otherwise only direct children become parts.
    if (!objects.empty()) return;
    for (const auto& child : GetObject().Children()) objects.emplace_back(*child);
}

void PropSelectorBase::Enable(const std::vector<std::string>& names) const {
    std::vector<int> indexes;
    for (const std::string& name : names) {
        // The first match wins, so of two parts with the same name only the earlier is shown.
        const auto part = std::ranges::find_if(
            objects, [&](Ref<SceneObject> object) { return EqualIgnoringCase(object->Name(), name); });
        if (part != objects.end()) indexes.push_back(static_cast<int>(part - objects.begin()));
    }
    Enable(indexes);
}

void PropSelectorBase::Enable(const std::vector<int>& indexes) const {
    // Hiding everything first means that an empty list leaves no part visible.
    for (const Ref<SceneObject> object : objects) object->SetActive(false);
    for (const int index : indexes) {
        if (index >= 0 && index < std::ssize(objects)) objects[index]->SetActive(true);
    }
}

}  // namespace game
